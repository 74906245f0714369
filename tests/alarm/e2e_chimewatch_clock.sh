#!/usr/bin/env bash
# The real Chimewatch on a clock the script moves while it runs (libfaketime; the monotonic clock stays real,
# so the timer keeps time). A jump of the clock over an alarm's minute still rings it; one too late says it
# was missed; a shutdown time jumped over never powers off, and one reached in time does: a mock logind on a
# private bus records what is asked of it. Message texts are read as a screen reader reads them.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
program="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Chimewatch"
read_message=("/usr/bin/python3" "$(dirname "$0")/../support/message_window.py" Chimewatch Brightdate)
e2e_logs+=("$work/chimewatch.log" "$work/logind.log")
export TZ=UTC

# One private bus serves as session bus (with the accessibility bus) and as system bus, with nothing on it
# but the mock logind.
e2e_accessibility
export DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
/usr/bin/python3 -m dbusmock --system --template logind -l "$work/logind.log" >/dev/null 2>&1 &
e2e_pids+=($!)
gdbus wait --system --timeout 10 org.freedesktop.login1 || fail "the mock logind did not start"


e2e_faketime_chimewatch "$program"

type_into 100 73 "Too late"
type_into 30 73 "14:22"
type_into 100 113 "Tea"
type_into 30 113 "14:27"
type_into 160 225 "14:25"
click_designed 200 257 # out of the shutdown field
sleep 1                                           # ticks of 2:20 PM

# 8.5 minutes forward: row 1 is 6.5 minutes late, row 2 1.5; the shutdown time lies between.
set_clock 14:28:30
first="$("${read_message[@]}")" || fail "no message after the jump"
[ "$first" = "$(printf 'Missed alarm at 2:22 PM\n\nToo late')" ] || fail "first message: $first"
second="$("${read_message[@]}")" || fail "row 2 did not ring"
[ "$second" = "Tea at 2:27 PM" ] || fail "second message: $second"
! "${read_message[@]}" 2 >/dev/null 2>&1 || fail "a third message came"
! grep -q PowerOff "$work/logind.log" || fail "the shutdown time jumped over powered off"
echo "after the jump: \"${first//$'\n'/ }\", \"$second\", no power-off"

# A shutdown time the clock reaches is asked of logind: the mock above is what the program talks to.
type_into 160 225 "14:29"
click_designed 200 257
set_clock 14:29:00
eventually grep -q "PowerOff True" "$work/logind.log" || fail "the shutdown time reached did not power off"
echo "at 2:29 PM: PowerOff asked of the mock logind"

click_designed 248 292 # cmdClose
e2e_expect_exit "$app" Chimewatch
echo "Chimewatch on a moved clock: ok"
