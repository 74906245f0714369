#!/usr/bin/env bash
# The real Brightdate under a virtual X screen, installed in one folder and started in another, both with
# names that need quoting, used from its menus as a person would: Options > Add Nudgeling to StartUp
# writes a valid autostart entry that starts the Nudgeling beside Brightdate in the list's folder, and
# says so when that Nudgeling is gone; Help > Contents opens the help window, Options > Backup copies the
# list to the path typed, File > Print, with no printer to reach, says so, and File > Import Contacts
# adds what a contacts file holds after its preview. File > Exit then ends
# the program, also with the help window still open. The messages are read as a screen reader reads them.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
programs="$work/Bob's \"programs\" 50%"
folder="$work/Ann's \"list\" 100%"
e2e_logs+=("$work/stderr.txt")
e2e_accessibility

# True when exactly $1 visible windows have a title that matches $2; asked afresh at every call, so
# that eventually waits for the windows themselves.
windows_are() {
    [ "$(xdotool search --onlyvisible --name "$2" 2>/dev/null | wc -l)" = "$1" ]
}

# True when the list holds exactly $1 rows.
rows() {
    [ "$(sqlite3 "$folder/Zuduza.mdb" "SELECT count(*) FROM Calender;")" = "$1" ]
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
windows_are 1 '^Brightdate$' || fail "the startup command showed a window"

# With that Nudgeling gone, the command says so and writes no entry.
rm "$entry" "$programs/Nudgeling"
menu o d
eventually windows_are 2 '^Brightdate$' || fail "no message for a missing Nudgeling"
e2e_expect_message Brightdate Brightdate "Nudgeling could not be added to the programs started at login.

There is no program Nudgeling at $programs/Nudgeling: it belongs in the same folder as Brightdate."
focus_newest '^Brightdate$'
xdotool key --clearmodifiers Return
eventually windows_are 1 '^Brightdate$' || fail "the missing-Nudgeling message stayed"
[ ! -e "$entry" ] || fail "an entry was written for a missing Nudgeling: $(cat "$entry")"

# Help > Contents: the help window with its contents page.
menu h c
eventually windows_are 1 '^Brightdate Help$' || fail "no help window"

# Options > Backup: the input window takes the path, then the success message.
menu o b
eventually windows_are 2 '^Brightdate$' || fail "no input window for the backup"
focus_newest '^Brightdate$'
xdotool type --delay 20 "$work/backup.mdb"
xdotool key --clearmodifiers Return
eventually test -f "$work/backup.mdb" || fail "no backup copy"
eventually windows_are 2 '^Brightdate$' || fail "no message after the backup"
e2e_expect_message Brightdate Brightdate "Backup was successfull"
focus_newest '^Brightdate$'
xdotool key --clearmodifiers Return
eventually windows_are 1 '^Brightdate$' || fail "the backup message stayed"
[ "$(sqlite3 "$work/backup.mdb" "SELECT group_concat(Name, ',') FROM Calender;")" = "Ann,Bob" ] \
    || fail "the backup copy does not hold the list"

# File > Print with no printer: the list is read, and the message says that no printer is there.
menu f p
eventually windows_are 2 '^Brightdate$' || fail "no message when printing without a printer"
e2e_expect_message Brightdate Brightdate "No printer is ready to print on, so the occasion list was not printed. \
Install a printer, make it the default one and try again."
focus_newest '^Brightdate$'
xdotool key --clearmodifiers Return
eventually windows_are 1 '^Brightdate$' || fail "the printing message stayed"

# File > Import Contacts: a contacts file written by an independent writer (python3-vobject: folded
# lines, escapes, a year-less birthday), picked in the file window; the preview's Zuduza in set to 3
# and confirmed with Return adds every card but the one already in the list.
/usr/bin/python3 - "$work/contacts.vcf" <<'PY' || fail "python3-vobject could not write the contacts"
import sys
import vobject

def card(name, **dates):
    c = vobject.vCard()
    c.add("fn").value = name
    c.add("n").value = vobject.vcard.Name(given=name)
    for field, date in dates.items():
        c.add(field.replace("_", "-")).value = date
    return c.serialize()

with open(sys.argv[1], "w", encoding="utf-8", newline="") as f:
    f.write(card("Zoë Smith, Jr.", bday="1985-07-20", x_anniversary="2010-06-02"))
    f.write(card("Cleo", bday="--0704"))
    f.write(card("Ann", bday="1970-03-14"))
    f.write(card("A name long enough that the writer folds it, Ümlaut and all ✓", bday="19991231"))
PY
menu f c
eventually windows_are 1 '^Open$' || fail "no file window for the contacts"
focus_newest '^Open$'
xdotool type --delay 20 "$work/contacts.vcf"
xdotool key --clearmodifiers Return
eventually windows_are 1 '^Import Contacts$' || fail "no preview of the contacts"
focus_newest '^Import Contacts$'
xdotool key --clearmodifiers alt+z ctrl+a 3 Return
eventually windows_are 0 '^Import Contacts$' || fail "the preview stayed"
eventually rows 6 || fail "the contacts were not added: $(sqlite3 "$folder/Zuduza.mdb" "SELECT * FROM Calender;")"
added="$(sqlite3 -separator '|' "$folder/Zuduza.mdb" "SELECT * FROM Calender WHERE rowid > 2 ORDER BY Name, Occasion;")"
[ "$added" = "A name long enough that the writer folds it, Ümlaut and all ✓|Birthday|Dec|31|1999|3
Cleo|Birthday|Jul|4||3
Zoë Smith, Jr.|Birthday|Jul|20|1985|3
Zoë Smith, Jr.|Wedding Anniversary|Jun|2|2010|3" ] || fail "unexpected rows imported: $added"

# File > Exit ends the program although the help window is still open.
menu f e
e2e_expect_exit "$pid" "Brightdate, after File > Exit,"
echo "startup entry, help window, backup copy, the no-printer message and the contacts import worked from the menus"
