/*
 * Hands out the desktop's default print queue as a high-resolution Qt printer.
 */
#pragma once

#include "printers.h"

class SystemPrinters final : public IPrinters
{
public:
    std::unique_ptr<QPrinter> defaultPrinter() override;
};
