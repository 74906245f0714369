#pragma once

#include "poweroff.h"

// Asks systemd-logind on the system bus, interactively, so that polkit decides who may power off.
class LogindPowerOff final : public IPowerOff
{
public:
    void powerOff(std::function<void(const QString& reason)> failed) override;

    //! polkit may ask for a password: the default D-Bus timeout of about 25 s is too short for a person.
    static constexpr int kCallTimeoutMs = 5 * 60 * 1000;
};
