#include "systemprinters.h"

#include <QPrinter>

std::unique_ptr<QPrinter> SystemPrinters::defaultPrinter()
{
    // A default-constructed printer is the desktop's default queue, with its own settings.
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}
