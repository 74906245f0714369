#include "calendaricons.h"

#include "suite.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace CalendarIcons {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Draws on a 16 x 16 canvas scaled to the wanted size.
QPixmap render(int size, const Drawing& draw)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    return pixmap;
}

QIcon iconOf(const Drawing& draw)
{
    QIcon icon;
    for (int size : { 16, 32, 48 })
        icon.addPixmap(render(size, draw));
    return icon;
}

void drawCalendarPage(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 12), 1.5, 1.5);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            p.drawRect(QRectF(3.5 + column * 2.5, 7.5 + row * 2.2, 1.4, 1.3));
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(10.8, 11.8, 2.4, 2.4)); // the day marked
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.drawLine(QPointF(5, 1), QPointF(5, 4));
    p.drawLine(QPointF(11, 1), QPointF(11, 4));
}

void drawAlarm(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(QColor(230, 170, 30));
    p.drawEllipse(QRectF(0.8, 0.8, 5, 5)); // bells
    p.drawEllipse(QRectF(10.2, 0.8, 5, 5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2.5, 12, 12));
    p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
    p.drawLine(QPointF(8, 8.5), QPointF(10.5, 10));
}

void drawPrinter(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5)); // paper going in
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10, 7, 4.5)); // the printed page
    p.setPen(QPen(QColor(60, 60, 60), 0.6));
    p.drawLine(QPointF(5.5, 11.8), QPointF(10.5, 11.8));
    p.drawLine(QPointF(5.5, 13.2), QPointF(9.5, 13.2));
}

void drawDisk(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 70), 0.8));
    p.setBrush(QColor(60, 90, 170));
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(210, 210, 215));
    p.drawRect(QRectF(4.5, 1.5, 6, 4.5)); // shutter
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 8.5, 9, 6)); // label
}

void drawHelp(QPainter& p)
{
    p.setPen(QPen(QColor(30, 70, 150), 0.8));
    p.setBrush(QColor(60, 120, 210));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(5.6, 6.2);
    hook.cubicTo(5.6, 3.4, 10.4, 3.4, 10.4, 6.2);
    hook.cubicTo(10.4, 8.0, 8.0, 8.0, 8.0, 9.8);
    p.drawPath(hook);
    p.drawPoint(QPointF(8, 12.3));
}

} // namespace

QIcon windowIcon()
{
    // The installed suite's own icon, as its desktop entry shows it; the same picture drawn here otherwise.
    return QIcon::fromTheme(Suite::desktopId(QStringLiteral("Brightdate")), iconOf(drawCalendarPage));
}

QIcon toolbarIcon(const QString& key)
{
    // Standard icon names of the freedesktop themes.
    if (key == QLatin1String("Alarm"))
        return QIcon::fromTheme(QStringLiteral("alarm-symbolic"), iconOf(drawAlarm));
    if (key == QLatin1String("Print"))
        return QIcon::fromTheme(QStringLiteral("document-print"), iconOf(drawPrinter));
    if (key == QLatin1String("Backup"))
        return QIcon::fromTheme(QStringLiteral("document-save-as"), iconOf(drawDisk));
    return QIcon::fromTheme(QStringLiteral("help-contents"), iconOf(drawHelp));
}

} // namespace CalendarIcons
