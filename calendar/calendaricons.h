#pragma once

#include <QIcon>
#include <QString>

// The window's pictures, drawn by the program itself so that it needs no image files. The window and
// its toolbar buttons prefer the desktop's icon theme and fall back to these.
namespace CalendarIcons {

QIcon windowIcon(); //!< Brightdate's theme icon, else a calendar page drawn at the size shown
QIcon toolbarIcon(const QString& key); //!< "Alarm", "Print", "Backup", "Help"

} // namespace CalendarIcons
