#include "helpbrowser.h"

#include <QTextBrowser>

HelpBrowser::HelpBrowser(QUrl contents)
    : m_contents(std::move(contents))
{
}

HelpBrowser::~HelpBrowser()
{
    delete m_browser;
}

bool HelpBrowser::showContents(QWidget* /*owner*/, QString* /*error*/)
{
    if (!m_browser) {
        m_browser = new QTextBrowser;
        m_browser->setAttribute(Qt::WA_DeleteOnClose);
        m_browser->setObjectName(QStringLiteral("helpBrowser"));
        m_browser->resize(640, 480);
    }
    m_browser->setSource(m_contents);
    m_browser->setWindowTitle(m_browser->documentTitle());
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
    return true;
}
