#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

// The alarm clock's rows as the person typed them, kept between runs when `Alarm/KeepAlarms` is on, in the
// user's state folder (<state>/zuduza/Alarms.conf), never in the occasion list: a settings file a person can
// read. Snoozes are not part of it: they last as long as the window.
namespace KeptAlarms {

// One alarm row's three fields, each as the field holds it: blank is " ", and "" stays "".
struct Row
{
    QString time = QStringLiteral(" ");
    QString message = QStringLiteral(" ");
    QString program = QStringLiteral(" ");
};

struct Rows
{
    std::array<Row, 4> alarms;
    QString shutdownTime = QStringLiteral(" ");
    bool prompt = false;
    QString waveFile; //!< the wave sound of an alarm with neither message nor program: empty, not blank, at first
    QDateTime saved; //!< the clock's face when they were kept (TickGap::clockFace): minutes after it are unseen
};

QString filePath(); //!< read afresh each time, so XDG_STATE_HOME may change in between

// None without a file, or with one this program cannot have written (not a settings file, too large, no
// moment of saving): the window then starts empty, and its next save replaces the file.
std::optional<Rows> read();
// Replaces the whole file in one step; false with the reason when it could not be kept.
bool write(const Rows& rows, QString* error = nullptr);
// Removes the file: the messages may be private, so turning the choice off leaves none behind.
void forget();

} // namespace KeptAlarms
