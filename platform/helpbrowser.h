#pragma once

#include "helpviewer.h"

#include <QPointer>
#include <QUrl>

class QTextBrowser;

// Shows the help pages compiled into the program in a window of their own.
class HelpBrowser final : public IHelpViewer
{
public:
    explicit HelpBrowser(QUrl contents = QUrl(QStringLiteral("qrc:/help/index.html")));
    ~HelpBrowser() override;
    bool showContents(QWidget* owner, QString* error) override;

private:
    QUrl m_contents;
    QPointer<QTextBrowser> m_browser;
};
