#!/usr/bin/env bash
# The real Nudgeling with reminders as notifications, against python3-dbusmock's notification daemon on a
# private session bus: what the daemon is given, "Open Brightdate" starting a stand-in for Brightdate in
# the list's folder, Nudgeling ending once its notifications are closed, and no GUI library loaded on the
# way. Then a pass with nothing due, which loads no D-Bus either, and the windows (on stderr, there being
# no screen) for a daemon without actions and for no daemon at all.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
bin="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}"
unset DISPLAY WAYLAND_DISPLAY

# The suite as installed side by side, with a harmless stand-in for Brightdate that only notes where and
# how it was started.
suite="$work/suite"
mkdir "$suite"
cp "$bin/Nudgeling" "$bin/libnudgelingnotifications.so" "$bin/libnudgelingdialogs.so" "$suite/"
printf '#!/bin/sh\nprintf "%%s|%%s\\n" "$(pwd)" "$*" >>"%s/brightdate-started"\n' "$work" >"$suite/Brightdate"
chmod +x "$suite/Brightdate"
e2e_traced_nudgeling "$suite/Nudgeling"
e2e_logs+=("$work/stderr.txt")

mkdir -p "$XDG_CONFIG_HOME/zuduza"
printf '[Reminder]\nNotifications=true\n' >"$XDG_CONFIG_HOME/zuduza/zuduza.conf"
lists="$work/lists"
mkdir "$lists"
ben="$(/usr/bin/python3 "$e2e_scripts/occasion_db.py" due "$lists/Zuduza.mdb" "Ben & Bea")"

# Each Notify call the daemon has taken, one line each: summary|body|actions|desktop-entry|image-path|urgency.
notify_calls() {
    /usr/bin/python3 - <<'PY'
import dbus
mock = dbus.Interface(dbus.SessionBus().get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications"),
                      "org.freedesktop.DBus.Mock")
for _when, args in mock.GetMethodCalls("Notify"):
    _app, _replaces, _icon, summary, body, actions, hints, _timeout = args
    print("|".join([str(summary), str(body), ",".join(actions), str(hints.get("desktop-entry", "")),
                    str(hints.get("image-path", "")), str(hints.get("urgency", ""))]))
PY
}
notified() { [ "$(notify_calls | wc -l)" -eq "$1" ]; }
emit() {
    gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
        --method org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.Notifications "$@" >/dev/null
}

e2e_session_bus
e2e_notification_daemon "body actions persistence"

# --- Two reminders as notifications, sent without waiting; Nudgeling stays for their answers -----------
rm -f "$work"/loader.*
(cd "$lists" && exec "$traced") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
eventually notified 2 || fail "the daemon took $(notify_calls | wc -l) notifications"
entry=io.github.zuduza.Brightdate
diff <(printf '%s\n' "I remembered|$ben|open-brightdate,Open Brightdate|$entry|$entry|" \
    "I remembered|Ann's Birthday is Today!|open-brightdate,Open Brightdate|$entry|$entry|") \
    <(notify_calls) >"$work/diff.txt" || fail "notifications differ (expected <, got >): $(cat "$work/diff.txt")"
kill -0 "$pid" 2>/dev/null || fail "Nudgeling did not wait for the answers to its notifications"

# "Open Brightdate" on the first: the stand-in starts in the list's folder. Another program's answer, on
# an id not Nudgeling's, starts nothing.
emit ActionInvoked us '[<uint32 1>, <"open-brightdate">]'
emit ActionInvoked us '[<uint32 99>, <"open-brightdate">]'
eventually test -s "$work/brightdate-started" || fail "\"Open Brightdate\" started nothing"
emit NotificationClosed uu '[<uint32 1>, <uint32 2>]'
emit NotificationClosed uu '[<uint32 2>, <uint32 1>]'
e2e_expect_exit "$pid" Nudgeling
[ "$(cat "$work/brightdate-started")" = "$lists|" ] \
    || fail "Brightdate was started as: $(cat "$work/brightdate-started")"
[ ! -s "$work/stderr.txt" ] || fail "Nudgeling wrote: $(cat "$work/stderr.txt")"
grep -q "calling init: .*libnudgelingnotifications" "$work"/loader.* || fail "LD_DEBUG shows no notification module"
! e2e_loaded_gui "$work"/loader.* || fail "the notifications loaded the GUI: $(grep -hE 'Gui|Widgets|dialogs' "$work"/loader.*)"
echo "notifications: two sent as given, Brightdate started in the list's folder, no GUI loaded"

# --- Nothing due: neither the GUI nor D-Bus is loaded -------------------------------------------------
mkdir "$work/quiet"
/usr/bin/python3 "$e2e_scripts/occasion_db.py" none-due "$work/quiet/Zuduza.mdb" 20
rm -f "$work"/loader.*
(cd "$work/quiet" && exec "$traced") 2>"$work/stderr.txt" || fail "a pass with nothing due: status $?"
[ ! -s "$work/stderr.txt" ] || fail "a pass with nothing due wrote: $(cat "$work/stderr.txt")"
! grep -qE "calling init: .*(libQt6DBus|libnudgelingnotifications)" "$work"/loader.* \
    || fail "a pass with nothing due loaded D-Bus"
echo "nothing due: no D-Bus loaded"

# --- A daemon that shows no actions, then none at all: the windows, here on stderr without a screen ----
e2e_stop_notification_daemon
e2e_notification_daemon "body body-markup"
for bus in "$DBUS_SESSION_BUS_ADDRESS" "unix:path=$work/no-such-socket"; do
    status=0
    (cd "$lists" && DBUS_SESSION_BUS_ADDRESS="$bus" exec "$suite/Nudgeling") 2>"$work/stderr.txt" || status=$?
    [ "$status" -eq 0 ] || fail "with the bus $bus Nudgeling ended with status $status"
    diff <(printf '%s\n' "Nudgeling: there is no screen to show a message window on." "I remembered: $ben" \
        "I remembered: Ann's Birthday is Today!") "$work/stderr.txt" >"$work/diff.txt" \
        || fail "stderr differs (expected <, got >): $(cat "$work/diff.txt")"
done
[ -z "$(notify_calls)" ] || fail "a daemon without actions was given: $(notify_calls)"
echo "no actions, no daemon: the windows"

# --- With the daily pass chosen: each reminder once a day, and only once a person could see it ---------
printf '[Reminder]\nNotifications=true\nDailyAt=08:00\n' >"$XDG_CONFIG_HOME/zuduza/zuduza.conf"
# The timer's pass before the desktop is up: no server, no screen. Its lines go to the journal, and
# nothing counts as shown.
(cd "$lists" && DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-such-socket" exec "$suite/Nudgeling") \
    2>"$work/stderr.txt" || fail "a daily pass without a screen: status $?"
grep -qx "I remembered: Ann's Birthday is Today!" "$work/stderr.txt" \
    || fail "a daily pass without a screen wrote: $(cat "$work/stderr.txt")"
# The login pass and the timer's started together, with a server: the day's two reminders are sent once
# between them.
e2e_stop_notification_daemon
e2e_notification_daemon "body actions persistence"
rm -f "$work/brightdate-started"
(cd "$lists" && exec "$suite/Nudgeling") 2>"$work/stderr1.txt" &
first=$!
(cd "$lists" && exec "$suite/Nudgeling") 2>"$work/stderr2.txt" &
second=$!
e2e_pids+=("$first" "$second")
eventually notified 2 || fail "two passes at once sent $(notify_calls | wc -l) notifications"
# A server that repeats "Open Brightdate" on one notification: Brightdate starts once.
for _ in $(seq 30); do
    emit ActionInvoked us '[<uint32 1>, <"open-brightdate">]'
done
emit NotificationClosed uu '[<uint32 1>, <uint32 2>]'
emit NotificationClosed uu '[<uint32 2>, <uint32 2>]'
e2e_expect_exit "$first" "the first of two passes"
e2e_expect_exit "$second" "the second of two passes"
[ "$(notify_calls | wc -l)" -eq 2 ] || fail "two passes at once sent: $(notify_calls)"
[ "$(wc -l <"$work/brightdate-started")" -eq 1 ] \
    || fail "30 answers on one notification started Brightdate $(wc -l <"$work/brightdate-started") times"
echo "daily pass: nothing kept without a screen, each reminder sent once by two passes, Brightdate started once"
