#include "alarmicons.h"

#include "suite.h"

#include <QPainter>
#include <QPixmap>

namespace AlarmIcons {

namespace {

// A clock face in the plain colours of a 16-colour icon, at both of the sizes a title bar and a taskbar use.
QIcon drawnIcon()
{
    QIcon icon;
    for (const int size : { 16, 32 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal unit = size / 32.0;
        painter.setPen(QPen(Qt::darkBlue, 2 * unit));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(2 * unit, 2 * unit, 28 * unit, 28 * unit));
        const QPointF centre(16 * unit, 16 * unit);
        painter.setPen(QPen(Qt::black, 2.5 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, QPointF(16 * unit, 7 * unit));
        painter.drawLine(centre, QPointF(23 * unit, 16 * unit));
        painter.setPen(QPen(Qt::red, 1.5 * unit, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, QPointF(10 * unit, 22 * unit));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon windowIcon()
{
    // The installed suite's own icon, as Chimewatch's desktop entry shows it; the same face drawn otherwise.
    return QIcon::fromTheme(Suite::desktopId(QStringLiteral("Chimewatch")), drawnIcon());
}

} // namespace AlarmIcons
