#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps a window's controls in proportion when the user resizes it: every control's designed position
// and size scale with the client area's width and height. Fonts keep their size.
class AutoResizer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutoResizer)

public:
    // Takes the client area's present size and the present geometry of every widget inside it as the design.
    explicit AutoResizer(QWidget* client);

    QRect designedGeometry(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recordDesign(QWidget* parent);
    void scaleTo(const QSize& size);

    QPointer<QWidget> m_client;
    QSize m_designedSize;
    QHash<QWidget*, QRect> m_designed;
};
