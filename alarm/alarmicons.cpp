#include "alarmicons.h"

#include "paintedicon.h"
#include "suite.h"

#include <QPainter>

namespace AlarmIcons {

namespace {

// A clock face in the plain colours of a 16-colour icon, drawn on a 32 x 32 canvas at whatever size is shown;
// a thin ring in the palette's outline colour keeps its edge readable on a dark theme.
QIcon drawnIcon()
{
    return PaintedIcon::make(32, [](QPainter& painter, const QPalette& palette) {
        painter.setPen(QPen(PaintedIcon::outline(palette), 2)); // a whole pixel at 16 x 16
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(1, 1, 30, 30));
        painter.setPen(QPen(Qt::darkBlue, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(3.5, 3.5, 25, 25));
        const QPointF centre(16, 16);
        painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, QPointF(16, 7));
        painter.drawLine(centre, QPointF(23, 16));
        painter.setPen(QPen(Qt::red, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, QPointF(10, 22));
    });
}

} // namespace

QIcon windowIcon()
{
    // The installed suite's own icon, as Chimewatch's desktop entry shows it; the same face drawn otherwise.
    return QIcon::fromTheme(Suite::desktopId(QStringLiteral("Chimewatch")), drawnIcon());
}

} // namespace AlarmIcons
