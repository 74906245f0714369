#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP into a Qt signal on the thread that made this object, so that a kill or the
// end of the session runs the program's own closing steps instead of ending it in the middle of an edit.
// A second signal of the same kind ends the program at once, as if this object were not there. One
// object per process at a time: the handlers write into its pipe.
class TerminationSignals final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override; //!< puts the handlers back as they were

    int received() const { return m_received; } //!< the first signal caught; 0 while there is none

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    int m_readEnd = -1;
    int m_writeEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
};
