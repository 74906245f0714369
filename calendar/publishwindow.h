#pragma once

#include "occasionrecord.h"

#include <QList>
#include <functional>

class QWidget;

// Writes the edit being typed and returns the list as it then is; throws what the store throws.
using PublishRows = std::function<QList<OccasionRecord>()>;

// File > Publish to Calendar Server: the window that publishes the list to a calendar collection.
// Given to the calendar window, so that tests script it as they script messages.
class IPublishWindow
{
public:
    virtual ~IPublishWindow() = default;

    // Shows the window over `parent` until the person closes it; `rows` is asked at each publish.
    virtual void showPublish(QWidget* parent, const PublishRows& rows) = 0;
};
