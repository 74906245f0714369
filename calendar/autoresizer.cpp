/*
 * Scales a widget's controls in proportion to the widget's size. The constructor records the
 * client's size and each child control's geometry, descending into group boxes. The event filter
 * then turns each resize of the client into scaleTo, which multiplies every recorded rectangle by
 * the width and height ratios. Controls added after construction are not scaled.
 */
#include "autoresizer.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

AutoResizer::AutoResizer(QWidget* client)
    : QObject(client)
    , m_client(client)
    , m_designedSize(client->size())
{
    setObjectName(QStringLiteral("AutoResizer1"));
    recordDesign(client);
    client->installEventFilter(this);
}

QRect AutoResizer::designedGeometry(const QWidget* control) const
{
    // A control that was never recorded yields an empty QRect.
    return m_designed.value(const_cast<QWidget*>(control));
}

void AutoResizer::recordDesign(QWidget* parent)
{
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        m_designed.insert(widget, widget->geometry());
        // A toolbar lays out its own buttons; a grid its own viewport and headers.
        if (widget->inherits("QGroupBox"))
            recordDesign(widget);
    }
}

bool AutoResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        scaleTo(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
}

void AutoResizer::scaleTo(const QSize& size)
{
    // Without this, a designed width or height of zero would be divided by.
    if (m_designedSize.isEmpty())
        return;
    const qreal sx = qreal(size.width()) / m_designedSize.width();
    const qreal sy = qreal(size.height()) / m_designedSize.height();
    for (auto it = m_designed.cbegin(); it != m_designed.cend(); ++it) {
        const QRect& r = it.value();
        // Scale both edges so that neighbouring controls stay flush, whatever the rounding.
        const int left = qRound(r.left() * sx);
        const int top = qRound(r.top() * sy);
        // Example at sx 1.5: a control at left 10 and width 15 gets left 15 and right qRound(37.5)
        // = 38, so width 23. A neighbour at 25 also starts at 38.
        const int right = qRound((r.left() + r.width()) * sx);
        const int bottom = qRound((r.top() + r.height()) * sy);
        it.key()->setGeometry(left, top, right - left, bottom - top);
    }
}
