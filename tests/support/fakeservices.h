#pragma once

#include "fakeclock.h"
#include "fakedialogs.h"
#include "fakenotifications.h"
#include "services.h"

#include <QPointer>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

// Recorders for the OS services. Each appends to the shared call log so a test can check order.
class FakeShell final : public IShell
{
public:
    explicit FakeShell(QStringList* log)
        : m_log(log)
    {
    }
    bool open(const QString& file, const QString& workingDirectory) override
    {
        opened << qMakePair(file, workingDirectory);
        *m_log << QStringLiteral("shell:%1").arg(file);
        return result;
    }
    QList<QPair<QString, QString>> opened; //!< file, working directory
    bool result = true;

private:
    QStringList* m_log;
};

class FakeSound final : public ISound
{
public:
    explicit FakeSound(QStringList* log)
        : m_log(log)
    {
    }
    void playWave(const QString& path) override
    {
        played << path;
        *m_log << QStringLiteral("wave:%1").arg(path);
        if (whilePlaying)
            whilePlaying(path);
    }
    void beep() override
    {
        ++beeps;
        *m_log << QStringLiteral("beep");
    }
    // Runs while the sound "plays": lets a test hold the thread for as long as a sound would.
    std::function<void(const QString&)> whilePlaying;
    QStringList played;
    int beeps = 0;

private:
    QStringList* m_log;
};

// Records each request and holds its answer until the test gives one, as logind does while polkit asks.
class FakePowerOff final : public IPowerOff
{
public:
    explicit FakePowerOff(QStringList* log)
        : m_log(log)
    {
    }
    void powerOff(std::function<void(const QString& reason)> failed) override
    {
        ++calls;
        *m_log << QStringLiteral("poweroff");
        m_failed = std::move(failed);
    }
    //! logind refuses the latest request.
    void refuse(const QString& reason)
    {
        QVERIFY(m_failed);
        std::exchange(m_failed, {})(reason);
    }
    int calls = 0;

private:
    QStringList* m_log;
    std::function<void(const QString& reason)> m_failed;
};

// Hands out PDF printers writing into files the test chooses.
class FakePrinters final : public IPrinters
{
public:
    explicit FakePrinters(QStringList* log)
        : m_log(log)
    {
    }
    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        *m_log << QStringLiteral("printer");
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile);
        return printer;
    }
    QString outputFile; //!< empty: painting on it fails, as with no printer installed

private:
    QStringList* m_log;
};

class FakeHelpViewer final : public IHelpViewer
{
public:
    explicit FakeHelpViewer(QStringList* log)
        : m_log(log)
    {
    }
    bool showContents(QWidget* owner, QString* error) override
    {
        owners << owner;
        *m_log << QStringLiteral("help");
        if (!result && error)
            *error = failure;
        return result;
    }
    QList<QWidget*> owners;
    bool result = true;
    QString failure = QStringLiteral("no help viewer");

private:
    QStringList* m_log;
};

// Wakes whoever asked, as logind does after a sleep.
class FakeSleepWatch final : public ISleepWatch
{
public:
    void onResume(QObject* context, std::function<void()> woken) override
    {
        m_woken.emplace_back(context, std::move(woken));
    }
    void wake()
    {
        for (const auto& [context, woken] : m_woken) {
            if (context)
                woken();
        }
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_woken;
};

// Records what is asked of the user manager; `missing` stands for a session without one, `refusal` for a
// manager that refuses every call.
class FakeUserManager final : public IUserManager
{
public:
    explicit FakeUserManager(QStringList* log)
        : m_log(log)
    {
    }
    QString unavailable() override { return missing; }
    bool enableAndStart(const QStringList& names, const QString& unit, QString* error) override
    {
        *m_log << QStringLiteral("enable %1, start %2").arg(names.join(QLatin1Char(' ')), unit);
        return answer(error);
    }
    bool stopAndDisable(const QString& unit, const QStringList& names, QString* error) override
    {
        *m_log << QStringLiteral("stop %1, disable %2").arg(unit, names.join(QLatin1Char(' ')));
        return answer(error);
    }
    bool reload(QString* error) override
    {
        *m_log << QStringLiteral("reload");
        return answer(error);
    }
    QString missing;
    QString refusal;

private:
    bool answer(QString* error) const
    {
        if (refusal.isEmpty())
            return true;
        if (error)
            *error = refusal;
        return false;
    }
    QStringList* m_log;
};

// One bundle of fakes sharing one call log; services() binds them for a window under test.
struct FakeServices
{
    QStringList log;
    FakeClock clock;
    FakeDialogs dialogs { &log };
    FakeShell shell { &log };
    FakeSound sound { &log };
    FakePowerOff powerOff { &log };
    FakePrinters printers { &log };
    FakeHelpViewer helpViewer { &log };
    FakeSleepWatch sleepWatch;
    FakeNotifications notifications { &log };
    FakeUserManager userManager { &log };

    Services services()
    {
        return Services { clock, dialogs, dialogs, shell, sound, powerOff, printers, helpViewer, sleepWatch,
            notifications, userManager };
    }
};
