#!/usr/bin/env bash
# The daily reminder pass through the real programs, on a private X screen and a private session bus with
# python3-dbusmock's systemd template as the user manager: Options > Daily Reminder Pass… in Brightdate
# writes the timer and its service and has the manager enable them; the service, run as the manager would
# run it, shows the reminders due; a second run the same day shows none of them again, and a third only
# the occasion added since. Choosing the entry again turns the pass off; with no manager on the bus a
# message says so and nothing is written. The windows are read as a screen reader reads them.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
bin="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}"
e2e_screen
e2e_session_bus
e2e_accessibility
e2e_user_manager
e2e_logs+=("$work/brightdate.txt" "$work/nudgeling.txt")

# A user manager reads the units from ~/.config/systemd/user and gives its services no XDG_CONFIG_HOME
# or XDG_STATE_HOME unless the session sets them: here neither program has them, so both find their
# folders by HOME alone, as most people's do.
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_STATE_HOME
units="$HOME/.config/systemd/user"
timer="$units/zuduza-nudgeling-daily.timer"
service="$units/zuduza-nudgeling-daily.service"
settings="$HOME/.config/zuduza/zuduza.conf"
lists="$work/Our lists"
mkdir -p "$HOME" "$lists"

# Ann's day is today; Ben's in three days, inside his window of a week; Dora's too far off.
ben="$(/usr/bin/python3 "$e2e_scripts/occasion_db.py" due "$lists/Zuduza.mdb")"

# The user manager's calls since the last clear, one line each: the method and its arguments.
manager_calls() {
    /usr/bin/python3 - <<'PY'
import dbus
mock = dbus.Interface(dbus.SessionBus().get_object("org.freedesktop.systemd1", "/org/freedesktop/systemd1"),
                      "org.freedesktop.DBus.Mock")
def text(value):
    if isinstance(value, dbus.Array):
        return "[" + ",".join(text(v) for v in value) + "]"
    if isinstance(value, dbus.Boolean):
        return "true" if value else "false"
    return str(value)
for _when, method, args in mock.GetCalls():
    print(method, *(text(a) for a in args))
PY
}
clear_manager_calls() {
    gdbus call --session --dest org.freedesktop.systemd1 --object-path /org/freedesktop/systemd1 \
        --method org.freedesktop.DBus.Mock.ClearCalls >/dev/null
}
expect_manager_calls() {
    diff <(printf '%s\n' "$@") <(manager_calls) >"$work/diff.txt" \
        || fail "the user manager's calls differ (expected <, got >): $(cat "$work/diff.txt")"
}

brightdate_shows() { e2e_message_texts Brightdate | tr '\n' ' '; }
settings_say() { grep -qxF "$1" "$settings" 2>/dev/null; }
no_daily_at() { ! grep -q '^DailyAt=.' "$settings"; }
no_units() { [ -z "$(ls -A "$units" 2>/dev/null)" ]; }

# Options > Daily Reminder Pass… on the main window, answering its question with the time $1.
choose_daily_pass() {
    e2e_menu "$main" o p
    local question
    question="$(e2e_window '^Daily Reminder Pass$')" \
        || fail "no question for the time; Brightdate shows: $(brightdate_shows)"
    xdotool windowfocus --sync "$question" 2>/dev/null || true
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Return
}

# Sets program and directory to the service's ExecStart and WorkingDirectory as systemd reads them: the
# program quoted, and "%%" in either standing for "%".
read_service() {
    local exec_start
    exec_start="$(sed -n 's/^ExecStart=//p' "$service")"
    [[ "$exec_start" =~ ^\"([^\"]*)\"$ ]] || fail "ExecStart is not one quoted program: $exec_start"
    program="${BASH_REMATCH[1]//%%/%}"
    directory="$(sed -n 's/^WorkingDirectory=//p' "$service")"
    directory="${directory//%%/%}"
}

# Runs the service's program in its folder with what a user manager gives a service (its own environment
# with the session's display and bus; no terminal), plus the sanitizer's options and the accessibility
# switch that let the script read the windows. Expects the message windows given, each alone on the
# screen and in this order, answers each with Return, and expects status 0.
run_service() {
    (cd "$directory" && exec env -i HOME="$HOME" PATH=/usr/local/bin:/usr/bin:/bin LANG=en_US.UTF-8 \
        XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" DISPLAY="$DISPLAY" \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program") \
        </dev/null 2>"$work/nudgeling.txt" &
    local pid=$!
    e2e_pids+=("$pid")
    e2e_expect_messages Nudgeling "$pid" 0 "${@/#/I remembered|}"
}

clear_manager_calls # the mock's own setting up
(cd "$lists" && exec "$bin/Brightdate") 2>"$work/brightdate.txt" &
pid=$!
e2e_pids+=("$pid")
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"

# --- Turned on: the units are written, the manager enables and starts the timer, the choice is kept ----
choose_daily_pass "6:30 PM"
eventually settings_say "DailyAt=18:30" || fail "no DailyAt=18:30 in zuduza.conf; Brightdate shows: $(brightdate_shows)"
[ "$(ls "$units")" = "$(printf '%s\n' zuduza-nudgeling-daily.service zuduza-nudgeling-daily.timer)" ] \
    || fail "the unit folder holds: $(ls "$units")"
grep -qxF "OnCalendar=*-*-* 18:30:00" "$timer" || fail "the timer does not run at 18:30: $(cat "$timer")"
expect_manager_calls "EnableUnitFiles [zuduza-nudgeling-daily.timer] false true" "Reload" \
    "StartUnit zuduza-nudgeling-daily.timer replace"
[ -z "$(brightdate_shows)" ] || fail "Brightdate shows: $(brightdate_shows)"
# The Nudgeling beside Brightdate, in the list's folder.
read_service
[ "$program" -ef "$bin/Nudgeling" ] && [ "$directory" -ef "$lists" ] \
    || fail "the service runs another program, or in another folder: $(cat "$service")"
echo "turned on: both units, EnableUnitFiles, Reload, StartUnit, DailyAt=18:30"

# --- The service's runs on one day ---------------------------------------------------------------------
run_service "$ben" "Ann's Birthday is Today!"
run_service
PYTHONPATH="$e2e_scripts" /usr/bin/python3 - "$lists/Zuduza.mdb" <<'PY'
import datetime, sqlite3, sys
from occasion_db import MONTHS
today = datetime.date.today()
with sqlite3.connect(sys.argv[1]) as db:
    db.execute("INSERT INTO Calender VALUES (?, ?, ?, ?, ?, ?)",
               ("Cleo", "Birthday", MONTHS[today.month - 1], str(today.day), "2000", "0"))
PY
run_service "Cleo's Birthday is Today!"
echo "service runs: both reminders, then none again, then only the occasion added since"

# --- Turned off: the manager stops and disables the timer, the units and the choice are gone ------------
clear_manager_calls
e2e_menu "$main" o p
eventually no_units || fail "the units stay: $(ls "$units")"
eventually no_daily_at || fail "a time stays in zuduza.conf: $(cat "$settings")"
expect_manager_calls "StopUnit zuduza-nudgeling-daily.timer replace" \
    "DisableUnitFiles [zuduza-nudgeling-daily.timer] false" "Reload"
[ -z "$(brightdate_shows)" ] || fail "Brightdate shows: $(brightdate_shows)"
echo "turned off: StopUnit, DisableUnitFiles, Reload, no units, no time kept"

# --- No user manager on the bus: the message, and nothing written -------------------------------------
e2e_stop_peer "$e2e_manager" org.freedesktop.systemd1
choose_daily_pass "18:30"
e2e_expect_message Brightdate Brightdate "The daily reminder pass could not be turned on.

No systemd user manager runs in this session. Nudgeling's daily pass needs one: it is started by a systemd timer."
window="$(xdotool search --onlyvisible --name '^Brightdate$' | tail -n 1)"
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers Return
eventually bash -c "! xdotool search --onlyvisible --name '^Brightdate\$' | grep -qx $window" \
    || fail "the message stayed"
no_units || fail "units were written without a user manager: $(ls "$units")"
no_daily_at || fail "a time was kept without a user manager: $(cat "$settings")"
echo "no user manager: the message, nothing written"

e2e_menu "$main" f e
e2e_expect_exit "$pid" Brightdate
echo "daily reminder pass end to end: ok"
