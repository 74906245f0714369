#pragma once

#include <QMainWindow>
#include <QUrl>

class QAction;
class QTextBrowser;

// The help pages in a window of their own, with Back, Forward and Contents on a small toolbar. Escape
// closes it. Its title names the help, whatever page shows.
class HelpWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)

public:
    explicit HelpWindow(QUrl contents, QWidget* parent = nullptr);

    QTextBrowser* pages() const { return m_pages; }
    void showContents();

private:
    QUrl m_contents;
    QTextBrowser* m_pages = nullptr;
};
