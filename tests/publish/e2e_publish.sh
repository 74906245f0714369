#!/usr/bin/env bash
# The real Brightdate under a virtual X screen publishes its list as a person would: a row edited in the
# window, File > Publish to Calendar Server, the collection's URL, user name and password typed into the
# Publish window, Publish Now; then another edit and a second publish from the window. After each publish
# python3-caldav reads the collection back and it must hold the list. Against a local Radicale that asks
# for a password, and a local xandikos that asks for none (user name and password left empty).
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
e2e_accessibility
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
read_back="$(dirname "$0")/read_back.py"
list="$work/Zuduza.mdb"
title="Publish to Calendar Server"
e2e_logs+=("$work/stderr.txt" "$work/radicale.log")

free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
radicale_port="$(free_port)"
printf 'alice:s3cret\n' >"$work/users"
radicale --config "" --server-hosts "127.0.0.1:$radicale_port" --auth-type htpasswd \
    --auth-htpasswd-filename "$work/users" --auth-htpasswd-encryption plain --auth-delay 0 \
    --rights-type owner_only --storage-filesystem-folder "$work/radicale" >"$work/radicale.log" 2>&1 &
e2e_pids+=($!)
xandikos_port="$(free_port)"
xandikos -d "$work/xandikos" --defaults -l 127.0.0.1 -p "$xandikos_port" >/dev/null 2>&1 &
e2e_pids+=($!)

e2e_make_list "$list" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')" \
    "('Bob', 'Wedding anniversary', 'Jun', '2', '1990', '0')"
(cd "$work" && exec "$brightdate") 2>"$work/stderr.txt" &
e2e_pids+=($!)
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"
eval "$(xdotool getwindowgeometry --shell "$main")"
# The client area (466 x 349 pixels at 96 DPI as designed) lies below the menu bar, spread for the desktop's
# font as much as the window is wider than designed.
menubar=$((HEIGHT - 5235 * WIDTH / 15 / 466))

# Types over the Occasion field of the row shown (its twips in the frame "Edit" at 120, 3120).
type_occasion() {
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool mousemove --window "$main" $(((120 + 1320 + 3375 / 2) * WIDTH / 15 / 466)) \
        $((menubar + (3120 + 600 + 285 / 2) * WIDTH / 15 / 466)) click 1
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
}

# Types over a field of the Publish window, reached by its label's key.
type_field() {
    xdotool key --clearmodifiers "alt+$1" ctrl+a BackSpace
    [ -z "$2" ] || xdotool type --delay 10 "$2"
}

# File > Publish to Calendar Server, the account typed (empty fields left empty), Publish Now; expects the
# message $4, answers it and closes the Publish window.
publish() {
    e2e_menu "$main" f u
    local dialog
    dialog="$(e2e_window "^$title\$")" || fail "no Publish window"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    type_field c "$1"
    type_field u "$2"
    type_field w "$3"
    xdotool key --clearmodifiers alt+p
    e2e_expect_message Brightdate "$title" "$4"
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$title\$" | tail -n 1)" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    eventually bash -c "[ \"\$(xdotool search --onlyvisible --name '^$title\$' | wc -l)\" = 1 ]" \
        || fail "the message stayed"
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key --clearmodifiers Escape
    eventually bash -c "! xdotool search --onlyvisible --name '^$title\$' >/dev/null" || fail "the Publish window stayed"
}

check() {
    /usr/bin/python3 "$read_back" "$list" "$@" || fail "the collection does not hold the list"
}

published() {
    printf 'The list was published to %s: %s.' "$1" "$2"
}

radicale="http://127.0.0.1:$radicale_port/alice/occasions/"
eventually bash -c "exec 3<>/dev/tcp/127.0.0.1/$radicale_port" || fail "Radicale did not start"
type_occasion "Retirement"
publish "$radicale" alice s3cret "$(published "$radicale" "2 added, 0 removed, 2 in the collection")"
[ "$(sqlite3 "$list" "SELECT Occasion FROM Calender WHERE Name = 'Ann';")" = "Retirement" ] \
    || fail "the edit typed was not written"
check "$radicale" alice s3cret
type_occasion "Name day"
publish "$radicale" alice s3cret "$(published "$radicale" "1 added, 1 removed, 2 in the collection")"
check "$radicale" alice s3cret
echo "radicale: two edits published from the window, read back"

# No user name, no password: the server asks for none.
xandikos="http://127.0.0.1:$xandikos_port/user/calendars/occasions/"
eventually bash -c "exec 3<>/dev/tcp/127.0.0.1/$xandikos_port" || fail "xandikos did not start"
publish "$xandikos" "" "" "$(published "$xandikos" "2 added, 0 removed, 2 in the collection")"
check "$xandikos"
type_occasion "Jubilee"
publish "$xandikos" "" "" "$(published "$xandikos" "1 added, 1 removed, 2 in the collection")"
check "$xandikos"
echo "xandikos: two edits published from the window, read back"
