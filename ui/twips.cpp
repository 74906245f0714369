/*
 * Turns twips geometry into pixels using the primary screen's logical DPI, and builds layout-table
 * controls at those places. Each control's designed rectangle is stored as a dynamic property at
 * the same time its geometry is set, so designedPlace() can read it back later. Also holds the
 * tab-chain, design-font and centring helpers.
 */
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr const char* kDesignedPlace = "designedPlace";

qreal logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen it falls back to 96 DPI, where 15 twips make one pixel.
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

template <typename Control>
Control* makeCaptioned(
    QWidget* parent, const char* name, const Twips& geometry, const char* caption, const char* context = nullptr)
{
    auto* control = makeControl<Control>(parent, name, geometry);
    if (caption)
        control->setText(context ? QCoreApplication::translate(context, caption) : QString::fromUtf8(caption));
    return control;
}

// A spinner is a scroll bar too short for two arrows by most styles' rules, and "Windows" then draws a blank
// slab; Fusion shares the height between the arrows, whatever style the desktop picks for the rest.
QStyle* spinnerStyle()
{
    // QPointer is reset to null if the shared style is deleted, so the next call creates a new one
    // instead of returning a dangling pointer.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp); // gone with the application, after its windows
    }
    return style;
}

} // namespace

int twipsToPixels(int twips)
{
    // 1200 twips at 96 DPI: 1200 * 96 / 1440 = 80 px; at 120 DPI the same twips give 100 px.
    return qRound(twips * logicalDpi() / kTwipsPerInch);
}

int pixelsToTwips(int pixels)
{
    // The inverse conversion: 7 px at 96 DPI is 7 * 1440 / 96 = 105 twips.
    return qRound(pixels * kTwipsPerInch / logicalDpi());
}

void setDesignedPlace(QWidget* control, const QRect& designed)
{
    // The property must be set here, because designedPlace() reads it back to recover this
    // rectangle.
    control->setProperty(kDesignedPlace, designed);
    control->setGeometry(designed);
}

std::optional<QRect> designedPlace(const QWidget* control)
{
    const QVariant designed = control->property(kDesignedPlace);
    // A control never placed through setDesignedPlace() has no such property, so the QVariant is
    // invalid.
    if (!designed.isValid())
        return std::nullopt;
    return designed.toRect();
}

QRect twipsToRect(const Twips& twips)
{
    return QRect(
        twipsToPixels(twips.left), twipsToPixels(twips.top), twipsToPixels(twips.width), twipsToPixels(twips.height));
}

QWidget* makeControl(QWidget* parent,
    const char* name,
    ControlKind kind,
    const Twips& geometry,
    const char* caption,
    const char* context)
{
    switch (kind) {
    case ControlKind::Label:
        return makeCaptioned<QLabel>(parent, name, geometry, caption, context);
    case ControlKind::Field:
        // No context is passed, so a field's caption is never translated.
        return makeCaptioned<QLineEdit>(parent, name, geometry, caption);
    case ControlKind::Button: {
        auto* button = makeCaptioned<QPushButton>(parent, name, geometry, caption, context);
        // With autoDefault off, a focused button does not become the dialog's default button.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::CheckBox:
        return makeCaptioned<QCheckBox>(parent, name, geometry, caption, context);
    case ControlKind::ScrollBar: {
        auto* spinner = makeControl<QScrollBar>(parent, name, geometry);
        spinner->setStyle(spinnerStyle());
        return spinner;
    }
    }
    // Reached only with a value outside the listed kinds.
    Q_UNREACHABLE();
}

void setTabChain(const QList<QWidget*>& order)
{
    // Links each adjacent pair, so [a, b, c] gives a→b and b→c; a list of zero or one widget sets
    // nothing.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

QFont designFont(int pointSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("MS Sans Serif"), pointSize, weight);
    // Families are tried in this order; if none is installed, the sans-serif style hint decides.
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
    // Uses the whole screen area, including parts that desktop panels may cover.
    const QRect available = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    // Centres the frame, title bar included: on a 1920×1080 screen a 400×300 frame moves to (760,
    // 390).
    window->move(available.left() + (available.width() - outer.width()) / 2,
        available.top() + (available.height() - outer.height()) / 2);
}
