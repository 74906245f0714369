#!/usr/bin/env bash
# The real Chimewatch with alarms as notifications and a 5-minute snooze, on a clock the script moves
# (libfaketime, as e2e_chimewatch_clock.sh), against python3-dbusmock's notification daemon on a private
# session bus: the alarm is sent urgent with its snooze, "Snooze 5 Minutes" chosen on it rings it again
# five minutes later, and a snooze the clock jumps far past is told as missed.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
program="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Chimewatch"
e2e_logs+=("$work/chimewatch.log")
export TZ=UTC XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/zuduza"
printf '[Alarm]\nNotifications=true\nSnoozeMinutes=5\n' >"$XDG_CONFIG_HOME/zuduza/zuduza.conf"

e2e_session_bus
e2e_notification_daemon "body actions persistence"

# Each Notify call the daemon has taken, one line each: summary|body (lines joined by /)|actions|urgency.
notify_calls() {
    /usr/bin/python3 - <<'PY'
import dbus
mock = dbus.Interface(dbus.SessionBus().get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications"),
                      "org.freedesktop.DBus.Mock")
for _when, args in mock.GetMethodCalls("Notify"):
    _app, _replaces, _icon, summary, body, actions, hints, _timeout = args
    print("|".join([str(summary), str(body).replace("\n", "/"), ",".join(actions), str(int(hints["urgency"])) if "urgency" in hints else ""]))
PY
}
notified() { [ "$(notify_calls | wc -l)" -eq "$1" ]; }
expect_call() { # number, line
    eventually notified "$1" || fail "the daemon took $(notify_calls | wc -l) notifications, not $1: $(notify_calls)"
    local got
    got="$(notify_calls | sed -n "${1}p")"
    [ "$got" = "$2" ] || fail "notification $1: $got"
}
snooze() { # notification id
    gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
        --method org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.Notifications ActionInvoked us \
        "[<uint32 $1>, <\"snooze\">]" >/dev/null
}

e2e_faketime_chimewatch "$program"

type_into 100 73 "Tea & cake"
type_into 30 73 "14:21"
click_designed 200 257 # out of the time field

set_clock 14:21:00
expect_call 1 "Brightdate|Tea & cake at 2:21 PM|snooze,Snooze 5 Minutes|2"
! xdotool search --onlyvisible --name '^Brightdate$' >/dev/null 2>&1 || fail "a message window came as well"
echo "at 2:21 PM: an urgent notification offering the snooze"

# Snoozed at 2:22 PM: it rings again at 2:27 PM, once.
set_clock 14:22:00
sleep 1
snooze 1
sleep 1
set_clock 14:26:50
sleep 1.5
notified 1 || fail "the snooze rang early: $(notify_calls)"
set_clock 14:27:10
expect_call 2 "Brightdate|Tea & cake at 2:27 PM|snooze,Snooze 5 Minutes|2"
sleep 1.5
notified 2 || fail "the snooze rang twice: $(notify_calls)"
echo "snoozed at 2:22 PM: rang again at 2:27 PM, once"

# Snoozed again, then the clock jumps 20 minutes: far too late to ring, it is told as missed.
snooze 2
sleep 1
set_clock 14:52:00
expect_call 3 "Brightdate|Missed alarm at 2:32 PM//Tea & cake||"
echo "a snooze jumped over: \"Missed alarm at 2:32 PM\""

click_designed 248 292 # cmdClose
e2e_expect_exit "$app" Chimewatch
echo "Chimewatch's alarms as notifications with a snooze: ok"
