#pragma once

#include <QIcon>
#include <QPalette>
#include <functional>

class QPainter;

// An icon the program draws itself, as vectors: painted at the size and device pixel ratio it is shown
// at, so it stays sharp on any screen, and in the colours of the palette in force when it is painted, so
// that its outlines follow a dark theme.
namespace PaintedIcon {

// Draws the picture on a canvas of canvasSize x canvasSize units, scaled to the size asked for.
using Drawing = std::function<void(QPainter&, const QPalette&)>;

QIcon make(int canvasSize, Drawing draw);

// The colour of an icon's outline: the palette's button text (dark on a light theme, light on a dark one),
// so that the picture's edge reads against the buttons and menus it is shown on.
QColor outline(const QPalette& palette);

} // namespace PaintedIcon
