#pragma once

#include <QFont>
#include <QSize>
#include <QWidget>

// Fitting a twips layout (twips.h) to the font a window really shows: the desktop's, rarely the one the
// twips were drawn for.

// What happens to the controls when the window is resized after fitToFont().
enum class OnResize {
    KeepPlaces, //!< they keep their places, from the window's leading edge (the right one, right to left)
    LeaveToOthers, //!< something else moves them (AutoResizer)
};

// Places the twips-made controls inside root (and inside their group boxes) for root's font and layout
// direction, and returns the size root needs. At the font the twips were drawn for, every control keeps its
// designed place. A wider or taller font spreads the layout by as much, never less than the design; a
// caption that still needs room takes the free space beside it, and else pushes everything past its edge
// further on, so that nothing that lay apart comes to overlap and the window grows with its content. Right
// to left, each control lies at parentWidth - x - w, as Qt mirrors no fixed geometry itself.
QSize fitToFont(QWidget* root, const QSize& designed, OnResize onResize);

// A font as much larger or smaller as the factor, whether it is set in points or in pixels.
QFont scaledFont(QFont font, qreal factor);
