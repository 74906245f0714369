#pragma once

#include <QApplication>
#include <QString>
#include <QStyle>
#include <QTest>

// The widget styles Debian ships for Qt 6, as rows of a _data() function with the column "style". A desktop's
// own theme draws through one of them.
inline void addDesktopStyleRows()
{
    QTest::addColumn<QString>("style");
    for (const char* style : { "Fusion", "Windows" })
        QTest::newRow(style) << QString::fromLatin1(style);
}

// Draws the application with the named style, as if the desktop had chosen it, until the end of the scope.
class DesktopStyle final
{
    Q_DISABLE_COPY_MOVE(DesktopStyle)

public:
    explicit DesktopStyle(const QString& name)
        : m_before(QApplication::style()->name())
        , m_chosen(QApplication::setStyle(name) != nullptr)
    {
    }
    ~DesktopStyle() { QApplication::setStyle(m_before); }
    bool chosen() const { return m_chosen; }

private:
    QString m_before;
    bool m_chosen;
};
