#include "alarmrow.h"

#include "timetext.h"

AlarmRow readAlarmRow(const AlarmFields& fields)
{
    AlarmRow row;
    row.time = TimeText::read(fields.time);
    if (fields.message != kBlankField) {
        row.actions |= AlarmAction::Message;
        row.message = fields.message;
    }
    if (fields.program != kBlankField) {
        row.actions |= AlarmAction::Program;
        row.program = fields.program;
    }
    if (!row.actions) {
        row.actions |= AlarmAction::Sound;
        row.wave = fields.wave;
        // With no file named, the request still goes out (it may play the default sound), then the beep.
        if (fields.wave.isEmpty())
            row.actions |= AlarmAction::Beep;
    }
    return row;
}

AlarmRow readShutdownRow(const QString& time, bool prompt, bool warned)
{
    AlarmRow row;
    row.time = TimeText::read(time);
    row.actions = AlarmAction::Shutdown;
    if (warned && !prompt)
        row.actions |= AlarmAction::Countdown;
    row.askFirst = prompt;
    return row;
}
