#pragma once

#include <memory>

class QPrinter;

class IPrinters
{
public:
    virtual ~IPrinters() = default;
    /** The printer the list goes to: the desktop's default, with its own settings. */
    virtual std::unique_ptr<QPrinter> defaultPrinter() = 0;
};
