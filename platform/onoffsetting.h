#pragma once

#include <QString>

// A choice that is on or off, kept in the suite's settings file (SettingsFile) under its key as "true" or
// "false". Without the file or the key, and with any other text (one this version does not know), it is off.
class OnOffSetting
{
public:
    explicit OnOffSetting(QString key);

    bool isOn() const; //!< read afresh each time: another program may have changed it meanwhile
    // False with the reason when the choice could not be kept; the file then holds what it held before.
    bool set(bool on, QString* error = nullptr) const;

    // How an on/off value is written, in the settings file and in the records the suite keeps beside it.
    static QString textOf(bool on);
    static bool isOnText(const QString& text);

private:
    QString m_key;
};
