/*
 * Shows the help compiled into the program in a single text-browser window, created on first use
 * and reused by later calls, while a subclass answers a missing HTML page with a short page that
 * names it.
 */
#include "helpbrowser.h"

#include "twips.h"

#include <QApplication>
#include <QTextBrowser>

namespace {

const QString kNotFound = QStringLiteral("Page not found");

// Answers a missing page with a page that says so, rather than an empty window.
class HelpPages final : public QTextBrowser
{
public:
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        // Only a failed HTML lookup is replaced; missing images and other resources stay invalid,
        // and the page name is HTML-escaped before it goes into the markup.
        if (resource.isValid() || type != QTextDocument::HtmlResource)
            return resource;
        return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>"
                              "<p>The help page <code>%2</code> is missing from this program.</p></body></html>")
            .arg(kNotFound, name.toString().toHtmlEscaped());
    }
};

} // namespace

HelpBrowser::HelpBrowser(QUrl contents)
    : m_contents(std::move(contents))
{
}

HelpBrowser::~HelpBrowser()
{
    // The window deletes itself when closed, and the QPointer then reads null, so this deletes
    // only a window that is still open.
    delete m_browser;
}

QTextBrowser* HelpBrowser::window() const
{
    return m_browser;
}

bool HelpBrowser::showContents(QWidget* /*owner*/, QString* error)
{
    // Widgets need a QApplication; a program running only a QCoreApplication gets the reason
    // instead of a window.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (error)
            *error = QStringLiteral("The help window needs a running desktop program.");
        return false;
    }
    // True on the first call and again after the window has closed and deleted itself.
    if (!m_browser) {
        auto* browser = new HelpPages;
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setAttribute(Qt::WA_DeleteOnClose);
        // The help stands beside the program: it never keeps the program running on its own.
        browser->setAttribute(Qt::WA_QuitOnClose, false);
        browser->resize(720, 540);
        // The window title follows the loaded page's title each time the source changes, with Help
        // for a page that has none.
        QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [browser] {
            const QString title = browser->documentTitle();
            browser->setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
        });
        m_browser = browser;
        centreOnScreen(browser);
    }
    // Each call returns to the contents page and brings the window to the front, even when it was
    // already open.
    m_browser->setSource(m_contents);
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
    return true;
}
