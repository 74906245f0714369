/*
 * Builds a help window: a text browser in the centre and a fixed toolbar of Back, Forward and
 * Contents actions. The browser's history signals switch Back and Forward on and off, and Contents
 * reloads the contents URL given at construction. An Escape action added to the window closes it.
 * A missing HTML page is answered with a generated "not found" page.
 */
#include "helpwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

namespace {

// Only marked for translation here; each use translates it under the same "HelpWindow" context.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("HelpWindow", "Brightdate Help");
constexpr const char* kNotFound = QT_TRANSLATE_NOOP("HelpWindow", "Page not found");

// Answers a missing page with a page that says so, rather than an empty window.
class HelpPages final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // Only an HTML page that fails to load is replaced; other resource types, such as images, come
    // back as they loaded, even when invalid.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (resource.isValid() || type != QTextDocument::HtmlResource)
            return resource;
        // The URL is escaped so that characters such as "<" in a missing page's name show as text,
        // not markup.
        return QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>"
                              "<p>The help page <code>%2</code> is missing from this program.</p></body></html>")
            .arg(QCoreApplication::translate("HelpWindow", kNotFound), name.toString().toHtmlEscaped());
    }
};

// The desktop theme's picture where it has one, the style's own otherwise.
QIcon themeIcon(const QString& name, QStyle::StandardPixmap fallback, const QStyle* style)
{
    return QIcon::fromTheme(name, style->standardIcon(fallback));
}

} // namespace

HelpWindow::HelpWindow(QUrl contents, QWidget* parent)
    : QMainWindow(parent)
    , m_contents(std::move(contents))
{
    setObjectName(QStringLiteral("helpBrowser"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", kTitle));
    m_pages = new HelpPages(this);
    m_pages->setObjectName(QStringLiteral("helpPages"));
    m_pages->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help page"));
    setCentralWidget(m_pages);

    QToolBar* toolbar = addToolBar(QCoreApplication::translate("HelpWindow", "Navigation"));
    toolbar->setObjectName(QStringLiteral("helpToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Builds one toolbar action with its object name, shortcut and, when there is a key, a tool
    // tip naming that key.
    auto command = [toolbar](const char* name, const QString& caption, const QIcon& icon, const QKeySequence& key) {
        QAction* action = toolbar->addAction(icon, caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // The tool tip shows the key, which nothing else on the window does.
        if (!key.isEmpty())
            action->setToolTip(QStringLiteral("%1 (%2)").arg(caption, key.toString(QKeySequence::NativeText)));
        return action;
    };
    QAction* back = command("helpBack", QCoreApplication::translate("HelpWindow", "Back"),
        themeIcon(QStringLiteral("go-previous"), QStyle::SP_ArrowBack, style()), QKeySequence::Back);
    QAction* forward = command("helpForward", QCoreApplication::translate("HelpWindow", "Forward"),
        themeIcon(QStringLiteral("go-next"), QStyle::SP_ArrowForward, style()), QKeySequence::Forward);
    QAction* home = command("helpContents", QCoreApplication::translate("HelpWindow", "Contents"),
        themeIcon(QStringLiteral("go-home"), QStyle::SP_DirHomeIcon, style()), QKeySequence(Qt::ALT | Qt::Key_Home));
    // Both start disabled because there is no history yet; the browser's availability signals
    // switch them on later.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, m_pages, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_pages, &QTextBrowser::forward);
    connect(home, &QAction::triggered, this, &HelpWindow::showContents);
    connect(m_pages, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_pages, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // Added to the window rather than the toolbar, so Escape works with no visible button for it.
    auto* leave = new QAction(this);
    leave->setObjectName(QStringLiteral("helpClose"));
    leave->setShortcut(Qt::Key_Escape);
    addAction(leave);
    connect(leave, &QAction::triggered, this, &QWidget::close);
}

void HelpWindow::showContents()
{
    // Loads the contents page each time it is called, whatever page is showing.
    m_pages->setSource(m_contents);
}
