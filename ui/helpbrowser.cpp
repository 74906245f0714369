/*
 * Opens the help in one HelpWindow, created on the first request and reused after that. The window
 * deletes itself when closed, and the QPointer then reads null, so the next request builds a new
 * one.
 */
#include "helpbrowser.h"

#include "helpwindow.h"
#include "translations.h"
#include "twips.h"

#include <QApplication>

HelpBrowser::HelpBrowser(QUrl contents)
    : m_contents(std::move(contents))
{
}

HelpBrowser::~HelpBrowser()
{
    // This is null once the window has closed and deleted itself, and deleting null does nothing.
    delete m_window;
}

HelpWindow* HelpBrowser::window() const
{
    return m_window;
}

bool HelpBrowser::showContents(QWidget* /*owner*/, QString* error)
{
    // A widget window needs a QApplication, not only a core application; without one, the message
    // goes to error if a place for it was given.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (error)
            *error = Translations::text(
                "Desktop", QT_TRANSLATE_NOOP("Desktop", "The help window needs a running desktop program."));
        return false;
    }
    if (!m_window) {
        auto* window = new HelpWindow(m_contents);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The help stands beside the program: it never keeps the program running on its own.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->resize(720, 540);
        m_window = window;
        centreOnScreen(window);
    }
    m_window->showContents();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}
