#pragma once

#include "fakeimportpreview.h"
#include "fakepublishwindow.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "frmcalendar.h"
#include "workfolder.h"

#include <QTest>
#include <memory>

// Brightdate's two windows, the calendar and the alarm clock, over fake services in an empty work folder of
// their own (the calendar opens the list there, so a test may write one first). Each is made and shown when
// first asked for, and goes before the services it was given.
class BrightdateWindows final
{
    Q_DISABLE_COPY_MOVE(BrightdateWindows)

public:
    BrightdateWindows()
        : m_services(m_fakes.services())
    {
    }
    ~BrightdateWindows()
    {
        m_alarm.reset();
        m_calendar.reset();
    }

    const WorkFolder& folder() const { return m_dir; }
    FakeServices& fakes() { return m_fakes; }

    //! "frmCalendar" or "frmAlarm", as the rows of addWindowRows() name them
    QWidget* shown(const QString& name)
    {
        if (name == QLatin1String("frmCalendar")) {
            if (!m_calendar) {
                m_calendar = std::make_unique<frmCalendar>(m_services, m_preview, m_publish, AlarmWindowFactory());
                m_calendar->show();
            }
            return m_calendar.get();
        }
        if (!m_alarm) {
            m_alarm = std::make_unique<frmAlarm>(m_services);
            m_alarm->show();
        }
        return m_alarm.get();
    }

    //! The rows of a _data() function with the column "window", one for each window.
    static void addWindowRows()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("calendar") << "frmCalendar";
        QTest::newRow("alarm clock") << "frmAlarm";
    }

private:
    WorkFolder m_dir;
    FakeServices m_fakes;
    FakeImportPreview m_preview;
    FakePublishWindow m_publish;
    Services m_services;
    std::unique_ptr<frmCalendar> m_calendar;
    std::unique_ptr<frmAlarm> m_alarm;
};
