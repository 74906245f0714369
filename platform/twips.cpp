/*
 * Converts layout sizes between twips and pixels by the primary screen's logical vertical DPI,
 * read afresh on each conversion, and places windows and fonts as designed.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kTwipsPerInch = 1440;

qreal logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the usual 96 DPI stands in.
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

int twipsToPixels(int twips)
{
    // Example: 1440 twips at 96 DPI give 96 pixels, and 15 twips give 1.
    return qRound(twips * logicalDpi() / kTwipsPerInch);
}

int pixelsToTwips(int pixels)
{
    return qRound(pixels * kTwipsPerInch / logicalDpi());
}

QRect twipsToRect(const Twips& twips)
{
    // Each field is rounded on its own, so the right edge can differ by a pixel from converting
    // left plus width.
    return QRect(
        twipsToPixels(twips.left), twipsToPixels(twips.top), twipsToPixels(twips.width), twipsToPixels(twips.height));
}

QFont designFont(int pointSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("MS Sans Serif"), pointSize, weight);
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed"),
        QStringLiteral("DejaVu Sans") });
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    // The frame's size includes the window decorations, so the whole window is centred.
    const QSize outer = window->frameGeometry().size();
    window->move(available.left() + (available.width() - outer.width()) / 2,
        available.top() + (available.height() - outer.height()) / 2);
}
