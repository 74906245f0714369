#!/usr/bin/env bash
# Missed occasions from the real programs: a person turns them on in Brightdate's Options menu by the
# keyboard; the real Nudgeling then makes a first pass on a fake day D that lists nothing missed, and a
# pass ten days later whose extra window, after the regular reminder, lists the occasions of the days in
# between, oldest first. The windows are read as a screen reader reads them; the list is never changed.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
bin="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}"
faketime_lib=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n 1) || true
[ -n "$faketime_lib" ] || fail "libfaketime is not installed"
e2e_logs+=("$work/stderr.txt")
e2e_accessibility
export TZ=UTC HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
mkdir -p "$HOME" "$work/list"

# D is 10 March 2025, the second pass 20 March. Dora's day lies before D (a first pass must not reach
# back to it), Cleo's and Ann's in the gap (Cleo's is older though her row comes later), Eve's is due
# on the 20th by her reminder window, Bob's is far off.
list="$work/list/Zuduza.mdb"
e2e_make_list "$list" "('Ann', 'Birthday', 'Mar', '14', '1970', '0')" \
    "('Bob', 'Wedding', 'Jun', '2', '1990', '5')" \
    "('Cleo', 'Birthday', 'Mar', '12', '2000', '0')" \
    "('Dora', 'Birthday', 'Mar', '1', '1980', '0')" \
    "('Eve', 'Birthday', 'Mar', '21', '1995', '3')"
before="$(sha256sum "$list")"

# --- Options > Show Missed Occasions, then File > Exit ------------------------------------------------
(cd "$work/list" && exec "$bin/Brightdate") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"
e2e_menu "$main" o m
e2e_menu "$main" f e
e2e_expect_exit "$pid" Brightdate

# Runs Nudgeling on the list at 09:00 UTC of the day $1, expecting the message windows given, each alone
# on the screen and in this order; answers each with Return and expects status 0.
pass_on() {
    local day="$1"
    shift
    (cd "$work/list" && ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" LD_PRELOAD="$faketime_lib" \
        FAKETIME="@$day 09:00:00" exec "$bin/Nudgeling") 2>"$work/stderr.txt" &
    local pid=$!
    e2e_pids+=("$pid")
    e2e_expect_messages Nudgeling "$pid" 0 "${@/#/I remembered|}"
}

pass_on 2025-03-10
echo "first pass on 10 March: no window, status 0"

pass_on 2025-03-20 "Eve's 30 Birthday in 1 Days" "Cleo's 25th Birthday was 8 Days ago
Ann's 55th Birthday was 6 Days ago"
echo "pass on 20 March: the reminder, then Cleo's and Ann's missed occasions, status 0"

[ "$(sha256sum "$list")" = "$before" ] || fail "the list was changed"
echo "missed occasions end to end: ok"
