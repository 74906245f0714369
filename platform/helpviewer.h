#pragma once

#include <QString>

class QWidget;

class IHelpViewer
{
public:
    virtual ~IHelpViewer() = default;
    /** Shows the help at its contents page; false with a reason when no viewer could be shown. */
    virtual bool showContents(QWidget* owner, QString* error) = 0;
};
