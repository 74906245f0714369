#!/usr/bin/env bash
# Shutdown warnings chosen in the real Brightdate's Options menu by the keyboard, then the real Chimewatch
# with them, on a clock the script moves (libfaketime, the monotonic
# clock real): python3-dbusmock's notification daemon gets the warnings, the countdown window comes at the
# shutdown time, "Postpone 10 Minutes" moves the time on, a clock moved past the countdown's end never
# powers off, and the end of the countdown and "Shut Down Now" do, asked of a mock logind. One private bus
# serves as session and system bus, with nothing on it but the two mocks.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
bin="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}"
program="$bin/Chimewatch"
e2e_logs+=("$work/chimewatch.log" "$work/logind.log" "$work/brightdate.log")
export TZ=UTC

e2e_session_bus
export DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
/usr/bin/python3 -m dbusmock --system --template logind -l "$work/logind.log" >/dev/null 2>&1 &
e2e_pids+=($!)
gdbus wait --system --timeout 10 org.freedesktop.login1 || fail "the mock logind did not start"
e2e_notification_daemon "body"

# --- Options > Shutdown Warnings..., "1, 2", then File > Exit ------------------------------------------
mkdir "$work/list"
e2e_make_list "$work/list/Zuduza.mdb" "('Ann', 'Birthday', 'Mar', '14', '1970', '0')"
(cd "$work/list" && exec "$bin/Brightdate") 2>"$work/brightdate.log" &
brightdate=$!
e2e_pids+=("$brightdate")
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"
e2e_menu "$main" o w
asked="$(e2e_window '^Shutdown Warnings$')" || fail "no input window titled Shutdown Warnings"
xdotool windowfocus --sync "$asked" 2>/dev/null || true
xdotool type --delay 20 "1, 2"
xdotool key --clearmodifiers Return
eventually bash -c "! xdotool search --onlyvisible --name '^Shutdown Warnings\$' >/dev/null 2>&1" \
    || fail "the input window stayed up"
e2e_menu "$main" f e
e2e_expect_exit "$brightdate" Brightdate
grep -qx 'WarnMinutes="2,1"' "$XDG_CONFIG_HOME/zuduza/zuduza.conf" \
    || fail "zuduza.conf holds: $(cat "$XDG_CONFIG_HOME/zuduza/zuduza.conf" 2>/dev/null)"
echo "chosen in Brightdate: warnings at 2 and 1 minutes"

# The body of each Notify call the daemon has taken, one line each.
notify_bodies() {
    /usr/bin/python3 - <<'PY'
import dbus
mock = dbus.Interface(dbus.SessionBus().get_object("org.freedesktop.Notifications", "/org/freedesktop/Notifications"),
                      "org.freedesktop.DBus.Mock")
for _when, args in mock.GetMethodCalls("Notify"):
    print(str(args[4]))
PY
}
expect_warning() { # the newest body
    eventually bash -c "[ \"\$(notify_bodies | tail -n 1)\" = \"$1\" ]" \
        || fail "the last warning is \"$(notify_bodies | tail -n 1)\", not \"$1\""
}
export -f notify_bodies
power_offs() { grep -c "PowerOff True" "$work/logind.log" || true; }
countdown_up() { xdotool search --onlyvisible --name '^Shut Down Computer$' >/dev/null 2>&1; }

e2e_faketime_chimewatch "$program"

# The shutdown field and a place out of it, in the designed twips at 96 DPI (15 twips a pixel).
set_shutdown() {
    click_designed 160 225
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    click_designed 200 257
    sleep 0.5
}
# Presses a button of the countdown window by its access key.
countdown_key() {
    local id
    id="$(e2e_window '^Shut Down Computer$')" || fail "no countdown window"
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers "$1"
}

set_shutdown 14:23
set_clock 14:21:00
expect_warning "The computer shuts down at 2:23 PM, in 2 minutes."
set_clock 14:22:00
expect_warning "The computer shuts down at 2:23 PM, in 1 minute."
[ "$(notify_bodies | wc -l)" -eq 2 ] || fail "warnings: $(notify_bodies)"
echo "warnings at 2 and 1 minutes before 2:23 PM"

set_clock 14:23:00
eventually countdown_up || fail "no countdown at 2:23 PM"
countdown_key alt+p
eventually bash -c "! xdotool search --onlyvisible --name '^Shut Down Computer\$' >/dev/null 2>&1" \
    || fail "the countdown stayed up after Postpone"
set_clock 14:31:00
expect_warning "The computer shuts down at 2:33 PM, in 2 minutes."
[ "$(power_offs)" -eq 0 ] || fail "powered off before its time"
echo "postponed to 2:33 PM, warned again"

# Asleep, or the clock moved, past the end of the countdown: the computer stays on and is told why.
set_clock 14:33:00
eventually countdown_up || fail "no countdown at 2:33 PM"
set_clock 14:40:00
eventually bash -c "! xdotool search --onlyvisible --name '^Shut Down Computer\$' >/dev/null 2>&1" \
    || fail "the countdown stayed up with the clock past its end"
missed="$(e2e_window '^Brightdate$')" || fail "no message about the missed shutdown"
xdotool windowfocus --sync "$missed" 2>/dev/null || true
xdotool key --clearmodifiers Return
sleep 1
[ "$(power_offs)" -eq 0 ] || fail "a shutdown moved past its countdown powered off"
echo "clock moved past the countdown: no power-off"

# The end of the countdown, then "Shut Down Now": each asked of logind once.
set_shutdown 14:45
set_clock 14:45:00
eventually countdown_up || fail "no countdown at 2:45 PM"
set_clock 14:46:00
eventually bash -c "grep -c 'PowerOff True' '$work/logind.log' | grep -qx 1" || fail "the countdown's end did not power off"
set_shutdown 14:50
set_clock 14:50:00
eventually countdown_up || fail "no countdown at 2:50 PM"
countdown_key alt+d
eventually bash -c "grep -c 'PowerOff True' '$work/logind.log' | grep -qx 2" || fail "Shut Down Now did not power off"
echo "the countdown's end and Shut Down Now: PowerOff asked of the mock logind"

click_designed 248 292 # cmdClose
e2e_expect_exit "$app" Chimewatch
echo "shutdown warnings and countdown: ok"
