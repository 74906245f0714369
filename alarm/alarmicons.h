#pragma once

#include <QIcon>

// The window's picture: the desktop's theme icon, else drawn by the program itself so that it needs no
// image file.
namespace AlarmIcons {

QIcon windowIcon(); //!< Chimewatch's theme icon, else a clock face drawn at the size shown

} // namespace AlarmIcons
