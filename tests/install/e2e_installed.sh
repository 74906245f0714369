#!/usr/bin/env bash
# The suite installed into a temporary DESTDIR, used as it will be: Nudgeling from the installed tree
# shows a due reminder through the installed message module, and Brightdate started by its desktop
# entry (gio launch, as a desktop's menu does it, in a fresh home folder) works in the user's data
# folder, offers to make the list there, and shows the window class and icon its entry names.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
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
# A list where a menu starts programs (the home folder) is not the one a menu start works with.
cp "$work/list/Zuduza.mdb" "$home/Zuduza.mdb"
before="$(sha256sum "$home/Zuduza.mdb")"
(
    cd "$home"
    unset XDG_DATA_HOME XDG_CONFIG_HOME
    export HOME="$home" PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share"
    exec gio launch "$share/applications/io.github.zuduza.Brightdate.desktop"
) 2>"$work/stderr.txt" || fail "gio launch failed"
main="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brightdate$' | head -n 1)" \
    || fail "no window titled Brightdate"
pid="$(xdotool getwindowpid "$main")"
e2e_pids+=("$pid")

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
entry="$share/applications/io.github.zuduza.Brightdate.desktop"
class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
# (Read whole before grep: grep -q would stop xprop with SIGPIPE halfway through its icons.)
wm_class="$(xprop -id "$main" WM_CLASS)"
[[ "$wm_class" == *", \"$class\"" ]] || fail "window class $wm_class"
icons="$(xprop -id "$main" _NET_WM_ICON | grep -a "Icon (")"
grep -qF "Icon (64 x 64)" <<<"$icons" || fail "the window does not show the theme icon: $icons"

xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers e
eventually bash -c "! kill -0 $pid 2>/dev/null" || fail "Brightdate still runs after File > Exit"
e2e_forget "$pid"
echo "Brightdate from its desktop entry: works in $data, made the list there, class $class, theme icon"
