#!/usr/bin/env bash
# The suite installed into a temporary DESTDIR, used as it will be: Nudgeling from the installed tree
# shows a due reminder through the installed message module, and Brightdate started by its desktop
# entry (gio launch, as a desktop's menu does it, in a fresh home folder) works in the user's data
# folder, offers to make the list there, and shows the window class and icon its entry names. Started
# again, it prints that list through a private print queue and adds Nudgeling to the login, whose
# entry then starts the installed Nudgeling in the data folder.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
cmake="${1:?cmake}"
build="${2:?the build folder}"
root="$work/root"
e2e_logs+=("$work/stderr.txt")
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" || fail "$(cat "$work/install.log")"
share="$root/usr/share"

# --- Nudgeling, installed, with one occasion due today ----------------------------------------------
mkdir "$work/list"
e2e_make_list "$work/list/Zuduza.mdb" "('Ann', 'Birthday', '$(LC_ALL=C date +%b)', '$(date +%-d)', '1970', '0')"
e2e_run_answering "I remembered" "$work/list" "$root/usr/bin/Nudgeling"
[ "$e2e_status" -eq 0 ] || fail "the installed Nudgeling ended with status $e2e_status"
[ "$e2e_answered" -eq 1 ] || fail "expected 1 reminder window from the installed module, answered $e2e_answered"
echo "installed Nudgeling: 1 reminder window through the installed module"

# --- Brightdate from its desktop entry, the first time ----------------------------------------------
home="$work/home"
data="$home/.local/share/zuduza"
mkdir -p "$home"
# Starts the desktop entry $1 as a desktop's menu or login does, in a home folder of its own.
launch() {
    (
        cd "$home"
        unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME
        export HOME="$home" PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share"
        exec gio launch "$1"
    ) 2>>"$work/stderr.txt" || fail "gio launch $1 failed"
}
# Waits for Brightdate's window; sets main and pid.
brightdate_window() {
    main="$(timeout 60 xdotool search --sync --onlyvisible --name '^Brightdate$' | head -n 1)" \
        || fail "no window titled Brightdate"
    pid="$(xdotool getwindowpid "$main")"
    e2e_pids+=("$pid")
}
menu() {
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key --clearmodifiers "alt+$1"
    sleep 0.3
    xdotool key --clearmodifiers "$2"
}
exit_brightdate() {
    menu f e
    eventually bash -c "! kill -0 $pid 2>/dev/null" || fail "Brightdate still runs after File > Exit"
    e2e_forget "$pid"
}

# A list where a menu starts programs (the home folder) is not the one a menu start works with.
e2e_make_list "$home/Zuduza.mdb" "('Cornelius', 'Birthday', 'Mar', '14', '1970', '10')"
before="$(sha256sum "$home/Zuduza.mdb")"
entry="$share/applications/io.github.zuduza.Brightdate.desktop"
launch "$entry"
brightdate_window

# The offer to make the missing list, in the data folder, made when missing.
# The first start of a sanitized build from a cold cache can take a while on a busy machine.
timeout 60 bash -c 'until [ "$(xdotool search --onlyvisible --name "^Brightdate$" | wc -l)" = 2 ]; do sleep 0.2; done' \
    || fail "no offer to make the list"
[ "$(readlink "/proc/$pid/cwd")" = "$data" ] || fail "Brightdate works in $(readlink "/proc/$pid/cwd"), not $data"
offer="$(xdotool search --onlyvisible --name '^Brightdate$' | grep -vx "$main" | head -n 1)"
xdotool windowfocus --sync "$offer" 2>/dev/null || true
xdotool key --clearmodifiers Return
eventually test -s "$data/Zuduza.mdb" || fail "no list made in $data"
[ "$(sqlite3 "$data/Zuduza.mdb" "SELECT count(*) FROM Calender;")" = 0 ] || fail "the new list is not empty"
[ "$(sha256sum "$home/Zuduza.mdb")" = "$before" ] || fail "the list in the home folder changed"

# The window names the entry's class and shows the installed theme icon (the drawn one has no 64 px image).
class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
# (Read whole before grep: grep -q would stop xprop with SIGPIPE halfway through its icons.)
wm_class="$(xprop -id "$main" WM_CLASS)"
[[ "$wm_class" == *", \"$class\"" ]] || fail "window class $wm_class"
icons="$(xprop -id "$main" _NET_WM_ICON | grep -a "Icon (")"
grep -qF "Icon (64 x 64)" <<<"$icons" || fail "the window does not show the theme icon: $icons"
exit_brightdate
echo "Brightdate from its desktop entry: works in $data, made the list there, class $class, theme icon"

# --- Again, with an occasion due today: it prints that list and adds the installed Nudgeling --------
sqlite3 "$data/Zuduza.mdb" \
    "INSERT INTO Calender VALUES ('Annabel', 'Birthday', '$(LC_ALL=C date +%b)', '$(date +%-d)', '1970', '0');"
e2e_print_queue
launch "$entry"
brightdate_window

menu f p
eventually bash -c "ls '$work/out'/job-*.pdf >/dev/null 2>&1" || fail "no job reached the printer"
job="$(ls "$work/out"/job-*.pdf | head -n 1)"
eventually bash -c "pdftotext '$job' - >/dev/null 2>&1" || fail "the job is not a complete PDF"
text="$(pdftotext -layout "$job" -)"
grep -q "Annabel .*Birthday" <<<"$text" || fail "the list in the data folder was not printed: $text"
! grep -q "Cornelius" <<<"$text" || fail "the list in the home folder was printed"

menu o d
autostart="$home/.config/autostart/Nudgeling.desktop"
eventually test -f "$autostart" || fail "no autostart entry at $autostart"
desktop-file-validate "$autostart" || fail "desktop-file-validate rejects the autostart entry"
grep -qxF "Exec=\"$root/usr/bin/Nudgeling\"" "$autostart" || fail "the entry does not start the installed Nudgeling"
grep -qxF "Path=$data" "$autostart" || fail "the entry does not start Nudgeling in $data"
exit_brightdate

# The next login: the entry starts the installed Nudgeling, which reminds of Annabel from the data folder.
launch "$autostart"
reminder="$(timeout 60 xdotool search --sync --onlyvisible --name '^I remembered$' | head -n 1)" \
    || fail "the autostart entry showed no reminder"
pid="$(xdotool getwindowpid "$reminder")"
e2e_pids+=("$pid")
xdotool windowfocus --sync "$reminder" 2>/dev/null || true
xdotool key --clearmodifiers Return
eventually bash -c "! kill -0 $pid 2>/dev/null" || fail "Nudgeling still runs after its one reminder"
e2e_forget "$pid"
echo "again: printed the data folder's list, and its autostart entry started the installed Nudgeling there"
