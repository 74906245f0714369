#pragma once

#include "publishwindow.h"

#include <functional>

// Records each time the publish window is shown and, when told, publishes at once: asks for the rows
// as a click on Publish Now does.
class FakePublishWindow final : public IPublishWindow
{
public:
    void showPublish(QWidget* /*parent*/, const PublishRows& rows) override
    {
        ++shown;
        if (publishNow)
            published = rows();
    }

    bool publishNow = false;
    int shown = 0;
    QList<OccasionRecord> published;
};
