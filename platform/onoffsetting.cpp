#include "onoffsetting.h"

#include "settingsfile.h"

#include <utility>

namespace {
const QString kOn = QStringLiteral("true");
const QString kOff = QStringLiteral("false");
} // namespace

OnOffSetting::OnOffSetting(QString key)
    : m_key(std::move(key))
{
}

bool OnOffSetting::isOn() const
{
    return isOnText(SettingsFile::value(m_key));
}

bool OnOffSetting::set(bool on, QString* error) const
{
    return SettingsFile::setValue(m_key, textOf(on), error);
}

QString OnOffSetting::textOf(bool on)
{
    return on ? kOn : kOff;
}

bool OnOffSetting::isOnText(const QString& text)
{
    // Only the word the suite writes: "1" or "yes" typed by hand is a value this version does not know.
    return text == kOn;
}
