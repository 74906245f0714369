#pragma once

#include <QString>

class IPowerOff
{
public:
    virtual ~IPowerOff() = default;
    /** Asks the system to power off; false with a reason when the request could not be made. */
    virtual bool powerOff(QString* error) = 0;
};
