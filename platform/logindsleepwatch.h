#pragma once

#include "sleepwatch.h"

// Listens to logind's PrepareForSleep on the system bus once someone asks: a program that never does opens
// no bus for it.
class LogindSleepWatch final : public QObject, public ISleepWatch
{
    Q_OBJECT

public:
    void onResume(QObject* context, std::function<void()> woken) override;

signals:
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);

private:
    bool m_listening = false;
};
