#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

// Layouts are designed in twips (1440 to the inch); the screen's logical DPI turns them into pixels.
struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

int twipsToPixels(int twips);
int pixelsToTwips(int pixels);
QRect twipsToRect(const Twips& twips);

// Creates a named control at its designed place: the name is typed once and serves as objectName.
template <typename Control> Control* makeControl(QWidget* parent, const char* name, const Twips& geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twipsToRect(geometry));
    return control;
}

// The sans serif face the twips layouts were drawn for, or the closest one installed: a wider
// desktop default would clip the captions.
QFont designFont(int pointSize, QFont::Weight weight = QFont::Normal);

// Moves a top-level window, without resizing it, to the centre of its screen.
void centreOnScreen(QWidget* window);
