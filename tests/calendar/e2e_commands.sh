#!/usr/bin/env bash
# The real Brightdate under a virtual X screen, installed in one folder and started in another, both with
# names that need quoting, used from its menus as a person would: Options > Add Nudgeling to StartUp
# writes a valid autostart entry that starts the Nudgeling beside Brightdate in the list's folder, and
# says so when that Nudgeling is gone; Help > Contents opens the help window, Options > Backup copies the
# list to the path typed, and File > Print, with no printer to reach, says so. File > Exit then ends
# the program, also with the help window still open. The messages are read as a screen reader reads them.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
programs="$work/Bob's \"programs\" 50%"
folder="$work/Ann's \"list\" 100%"
e2e_logs+=("$work/stderr.txt")
e2e_accessibility

windows_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l
}

# Focuses the newest visible window with that title (no window manager does it here).
focus_newest() {
    local window
    window="$(xdotool search --onlyvisible --name "$1" | tail -n 1)"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 0.3
}

menu() {
    e2e_menu "$main" "$1" "$2"
}

mkdir -p "$programs" "$folder" "$work/home" "$work/config"
cp "$brightdate" "$(dirname "$brightdate")/Nudgeling" "$programs/"
e2e_make_list "$folder/Zuduza.mdb" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')" \
    "('Bob', 'Wedding anniversary', 'Jun', '2', '1990', '5')"

# No print spooler is reachable at that socket: printing never reaches a real printer of this machine.
(cd "$folder" && HOME="$work/home" XDG_CONFIG_HOME="$work/config" CUPS_SERVER="$work/no-cups.sock" \
    exec "$programs/Brightdate") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"

# Options > Add Nudgeling to StartUp: a valid entry that starts the Nudgeling beside Brightdate in the
# list's folder; nothing shown.
menu o d
entry="$work/config/autostart/Nudgeling.desktop"
eventually test -f "$entry" || fail "no autostart entry at $entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
grep -qxF "Exec=\"$work/Bob's \\\\\"programs\\\\\" 50%%/Nudgeling\"" "$entry" || fail "unexpected Exec in: $(cat "$entry")"
grep -qxF "Path=$folder" "$entry" || fail "unexpected Path in: $(cat "$entry")"
[ "$(windows_named '^Brightdate$')" = "1" ] || fail "the startup command showed a window"

# With that Nudgeling gone, the command says so and writes no entry.
rm "$entry" "$programs/Nudgeling"
menu o d
eventually test "$(windows_named '^Brightdate$')" = "2" || fail "no message for a missing Nudgeling"
e2e_expect_message Brightdate Brightdate "Nudgeling could not be added to the programs started at login.

There is no program Nudgeling at $programs/Nudgeling: it belongs in the same folder as Brightdate."
focus_newest '^Brightdate$'
xdotool key --clearmodifiers Return
eventually test "$(windows_named '^Brightdate$')" = "1" || fail "the missing-Nudgeling message stayed"
[ ! -e "$entry" ] || fail "an entry was written for a missing Nudgeling: $(cat "$entry")"

# Help > Contents: the help window with its contents page.
menu h c
eventually test "$(windows_named '^Brightdate Help$')" = "1" || fail "no help window"

# Options > Backup: the input window takes the path, then the success message.
menu o b
eventually test "$(windows_named '^Brightdate$')" = "2" || fail "no input window for the backup"
focus_newest '^Brightdate$'
xdotool type --delay 20 "$work/backup.mdb"
xdotool key --clearmodifiers Return
eventually test -f "$work/backup.mdb" || fail "no backup copy"
eventually test "$(windows_named '^Brightdate$')" = "2" || fail "no message after the backup"
e2e_expect_message Brightdate Brightdate "Backup was successfull"
focus_newest '^Brightdate$'
xdotool key --clearmodifiers Return
eventually test "$(windows_named '^Brightdate$')" = "1" || fail "the backup message stayed"
[ "$(sqlite3 "$work/backup.mdb" "SELECT group_concat(Name, ',') FROM Calender;")" = "Ann,Bob" ] \
    || fail "the backup copy does not hold the list"

# File > Print with no printer: the list is read, and the message says that no printer is there.
menu f p
eventually test "$(windows_named '^Brightdate$')" = "2" || fail "no message when printing without a printer"
e2e_expect_message Brightdate Brightdate "No printer is ready to print on, so the occasion list was not printed. \
Install a printer, make it the default one and try again."
focus_newest '^Brightdate$'
xdotool key --clearmodifiers Return
eventually test "$(windows_named '^Brightdate$')" = "1" || fail "the printing message stayed"

# File > Exit ends the program although the help window is still open.
menu f e
e2e_expect_exit "$pid" "Brightdate, after File > Exit,"
echo "startup entry, help window, backup copy and the no-printer message worked from the menus"
