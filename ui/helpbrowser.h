#pragma once

#include "helpviewer.h"

#include <QPointer>
#include <QUrl>

class HelpWindow;

// Shows the help pages compiled into the program in a window of their own, one window per program. A
// page that is missing shows as a "Page not found" page in that window.
class HelpBrowser final : public IHelpViewer
{
public:
    explicit HelpBrowser(QUrl contents = QUrl(QStringLiteral("qrc:/help/index.html")));
    ~HelpBrowser() override;
    bool showContents(QWidget* owner, QString* error) override;

    HelpWindow* window() const; //!< the open help window, if any

private:
    QUrl m_contents;
    QPointer<HelpWindow> m_window;
};
