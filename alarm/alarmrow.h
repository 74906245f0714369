#pragma once

#include <QFlags>
#include <QLatin1String>
#include <QString>
#include <QTime>
#include <optional>

//! A field of the alarm window that holds exactly one space is blank: not set. The empty text "" is not.
inline constexpr QLatin1String kBlankField { " " };

// What a row does when it fires, in the order it is done. A new action (a snooze, a desktop notification)
// is a flag here, read from the fields in readAlarmRow and carried out in frmAlarm::carryOut.
enum class AlarmAction {
    Sound = 0x1, //!< play the wave file to its end
    Beep = 0x2, //!< the system beep, after a sound that named no file
    Message = 0x4, //!< show the message, system-modal, until dismissed
    Program = 0x8, //!< have the shell open the program or file
    Shutdown = 0x10, //!< power the computer off, after a question when askFirst
    Countdown = 0x20, //!< first count down in a window that can stop or put off the shutdown
};
Q_DECLARE_FLAGS(AlarmActions, AlarmAction)
Q_DECLARE_OPERATORS_FOR_FLAGS(AlarmActions)

// One row of the alarm window as its fields read at one moment: when it is set for, and what it does then.
// Each text is kept only for the action that uses it.
struct AlarmRow
{
    std::optional<QTime> time; //!< nothing when the time field is blank or unreadable
    AlarmActions actions;
    QString message; //!< as typed, "" included
    QString program; //!< the file to open, "" included
    QString wave; //!< "" names no file
    bool askFirst = false;
};

// The texts of one alarm row's fields, with the window's one wave file.
struct AlarmFields
{
    QString time;
    QString message;
    QString program;
    QString wave;
};

// A blank message or program is not there; a row with neither sounds instead.
AlarmRow readAlarmRow(const AlarmFields& fields);
// The shutdown row: its time, and whether to ask before powering off. A person who is warned ahead
// (`warned`) gets the countdown in place of the shutdown at once; one who is asked first gets the question.
AlarmRow readShutdownRow(const QString& time, bool prompt, bool warned = false);
