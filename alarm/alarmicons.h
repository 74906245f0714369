#pragma once

#include <QIcon>

// The window's picture, drawn by the program itself so that it needs no image file.
namespace AlarmIcons {

QIcon windowIcon(); //!< a clock face, at 16 and 32 pixels

} // namespace AlarmIcons
