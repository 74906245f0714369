#!/usr/bin/env bash
# The real Chimewatch keeping its alarms (Alarm/KeepAlarms on), on a clock the script moves (libfaketime).
# Rows typed at 2:20 PM are kept as they change: Chimewatch is killed outright and started again at
# 2:28:30 PM. The row 3.5 minutes late rings, the one 6.5 minutes late is told as missed, and both are
# cleared and kept so; a row not yet due and a shutdown time passed meanwhile stay, and nothing powers off
# (no system bus answers: a try would bring a message). Message texts are read as a screen reader reads them.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
program="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Chimewatch"
read_message=("/usr/bin/python3" "$(dirname "$0")/../support/message_window.py" Chimewatch Brightdate)
e2e_logs+=("$work/chimewatch.log")
export TZ=UTC
e2e_accessibility

kept="${XDG_STATE_HOME:?}/zuduza/Alarms.conf"
mkdir -p "${XDG_CONFIG_HOME:?}/zuduza"
printf '[Alarm]\nKeepAlarms=true\n' >"$XDG_CONFIG_HOME/zuduza/zuduza.conf"

# The kept value of a key, as Qt reads it back: quotes and escapes undone.
kept_value() {
    /usr/bin/python3 -c 'import configparser, sys
c = configparser.ConfigParser(interpolation=None)
c.optionxform = str
c.read(sys.argv[1])
section, key = sys.argv[2].split("/")
v = c.get("General" if section == "" else section, key, fallback="<none>")
print(v[1:-1] if len(v) >= 2 and v[0] == v[-1] == "\"" else v)' "$kept" "$1"
}
kept_is() { [ "$(kept_value "$1")" = "$2" ]; }
# Kills Chimewatch outright: only what it wrote before is kept.
kill_chimewatch() {
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true
    e2e_forget "$app"
}

e2e_faketime_chimewatch "$program"
type_into 100 73 "Too late"
type_into 30 73 "14:22"
type_into 100 113 "Tea"
type_into 30 113 "14:25"
type_into 30 153 "15:00"
type_into 160 225 "14:24"
eventually kept_is Shutdown/Time 14:24 || fail "the rows were not kept as typed"
kill_chimewatch
[ "$(kept_value Alarm1/Message)" = "Too late" ] && [ "$(kept_value Alarm2/Time)" = "14:25" ] \
    || fail "kept: $(cat "$kept")"
echo "typed at 2:20 PM and kept: $(grep -c = "$kept") keys"

e2e_faketime_chimewatch "$program" 14:28:30
first="$("${read_message[@]}")" || fail "no message after the start"
[ "$first" = "$(printf 'Missed alarm at 2:22 PM\n\nToo late')" ] || fail "first message: $first"
second="$("${read_message[@]}")" || fail "row 2 did not ring"
[ "$second" = "Tea at 2:25 PM" ] || fail "second message: $second"
! "${read_message[@]}" 2 >/dev/null 2>&1 || fail "a third message came"
eventually kept_is Alarm2/Time " " || fail "row 2 was not kept cleared: $(cat "$kept")"
for key in Alarm1/Time Alarm1/Message Alarm2/Message; do
    [ "$(kept_value $key)" = " " ] || fail "$key is kept as \"$(kept_value $key)\""
done
[ "$(kept_value Alarm3/Time)" = "15:00" ] && [ "$(kept_value Shutdown/Time)" = "14:24" ] \
    || fail "the rows still set were not kept: $(cat "$kept")"
echo "started at 2:28:30 PM: \"${first//$'\n'/ }\", \"$second\"; the shutdown time passed stays, unused"
kill_chimewatch

# Once only: started again, nothing rings, and the rows stay as they were kept.
e2e_faketime_chimewatch "$program" 14:29:00
! "${read_message[@]}" 2 >/dev/null 2>&1 || fail "a message came at the third start"
[ "$(kept_value Alarm1/Time)" = " " ] && [ "$(kept_value Alarm3/Time)" = "15:00" ] || fail "kept: $(cat "$kept")"
click_designed 248 292 # cmdClose
e2e_expect_exit "$app" Chimewatch
[ "$(kept_value Alarm3/Time)" = "15:00" ] || fail "closing lost the rows: $(cat "$kept")"
echo "Chimewatch keeping its alarms: ok"
