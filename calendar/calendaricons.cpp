#include "calendaricons.h"

#include "paintedicon.h"
#include "suite.h"

#include <QPainter>
#include <QPainterPath>

namespace CalendarIcons {

namespace {

// Each picture is drawn on a 16 x 16 canvas. Outlines take the palette's colour, so that an edge reads on
// a dark theme too; the details inside keep their own colours, on the white and coloured faces they sit on.
constexpr int canvas = 16;
const QColor detail(60, 60, 60);

QIcon iconOf(void (*draw)(QPainter&, const QPalette&))
{
    return PaintedIcon::make(canvas, draw);
}

void drawCalendarPage(QPainter& p, const QPalette& palette)
{
    const QColor outline = PaintedIcon::outline(palette);
    p.setPen(QPen(outline, 0.8));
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
    p.setPen(QPen(outline, 1.0)); // the rings stand above the page
    p.drawLine(QPointF(5, 1), QPointF(5, 4));
    p.drawLine(QPointF(11, 1), QPointF(11, 4));
}

void drawAlarm(QPainter& p, const QPalette& palette)
{
    p.setPen(QPen(PaintedIcon::outline(palette), 1.0));
    p.setBrush(QColor(230, 170, 30));
    p.drawEllipse(QRectF(0.8, 0.8, 5, 5)); // bells
    p.drawEllipse(QRectF(10.2, 0.8, 5, 5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2.5, 12, 12));
    p.setPen(QPen(detail, 1.0)); // the hands, on the white face
    p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
    p.drawLine(QPointF(8, 8.5), QPointF(10.5, 10));
}

void drawPrinter(QPainter& p, const QPalette& palette)
{
    p.setPen(QPen(PaintedIcon::outline(palette), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5)); // paper going in
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10, 7, 4.5)); // the printed page
    p.setPen(QPen(detail, 0.6)); // the lines printed on the white page
    p.drawLine(QPointF(5.5, 11.8), QPointF(10.5, 11.8));
    p.drawLine(QPointF(5.5, 13.2), QPointF(9.5, 13.2));
}

void drawDisk(QPainter& p, const QPalette& palette)
{
    p.setPen(QPen(PaintedIcon::outline(palette), 0.8));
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

void drawHelp(QPainter& p, const QPalette& palette)
{
    p.setPen(QPen(PaintedIcon::outline(palette), 0.8));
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
