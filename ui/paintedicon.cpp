#include "paintedicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace {

class PaintedEngine final : public QIconEngine
{
public:
    PaintedEngine(int canvasSize, PaintedIcon::Drawing draw)
        : m_canvas(canvasSize)
        , m_draw(std::move(draw))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Through a pixmap of the device's pixels, so that a disabled icon is greyed as the style does it.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels already; the caller sets the ratio on the result.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/, qreal /*scale*/) override
    {
        QPixmap pixmap(size);
        if (size.isEmpty())
            return pixmap;
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(size.width() / qreal(m_canvas), size.height() / qreal(m_canvas));
            m_draw(painter, QGuiApplication::palette());
        }
        if (mode == QIcon::Disabled && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override { return size; }

    // The sizes a window manager or a panel is offered; any other is drawn as well when asked for.
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QList<QSize> sizes;
        for (const int side : { 16, 24, 32, 48, 64, 128, 256 })
            sizes << QSize(side, side);
        return sizes;
    }

    QString key() const override { return QStringLiteral("PaintedIcon"); }
    QIconEngine* clone() const override { return new PaintedEngine(m_canvas, m_draw); }

private:
    int m_canvas;
    PaintedIcon::Drawing m_draw;
};

} // namespace

namespace PaintedIcon {

QIcon make(int canvasSize, Drawing draw)
{
    return QIcon(new PaintedEngine(canvasSize, std::move(draw)));
}

QColor outline(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::ButtonText);
}

} // namespace PaintedIcon
