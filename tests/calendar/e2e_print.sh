#!/usr/bin/env bash
# File > Print in the real Brightdate, through a real print spooler: a private CUPS scheduler whose
# default queue hands each job's document to a folder. Brightdate runs from a folder of its own with
# another current directory: the list printed must be the one the window has open, in the current
# directory, not one beside the program. The spooled document is Qt's PDF, read back with pdftotext.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
program="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
e2e_logs+=("$work/stderr.txt")

e2e_print_queue

make_list() {
    e2e_make_list "$1" "('$2', 'Birthday', 'Mar', '14', '1970', '10')" \
        "('$3', 'Wedding anniversary', 'Jun', '2', '1990', '5')"
}
mkdir -p "$work/app" "$work/elsewhere" "$work/home"
cp "$program" "$work/app/Brightdate"
make_list "$work/app/Zuduza.mdb" Annabel Bartholomew
make_list "$work/elsewhere/Zuduza.mdb" Cornelius Dorothea

(cd "$work/elsewhere" && HOME="$work/home" exec "$work/app/Brightdate") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"
e2e_menu "$main" f p

eventually bash -c "ls '$work/out'/job-*.pdf >/dev/null 2>&1" || fail "no job reached the printer"
job="$(ls "$work/out"/job-*.pdf | head -n 1)"
eventually bash -c "pdftotext '$job' - >/dev/null 2>&1" || fail "the job is not a complete PDF"
text="$(pdftotext -layout "$job" -)"
grep -q "Cornelius .*Birthday .*Mar .*14 .*1970" <<<"$text" || fail "the list the window has open was not printed: $text"
grep -q "Dorothea .*Wedding anniversary .*Jun .*2 .*1990" <<<"$text" || fail "second row missing: $text"
grep -q "Annabel" <<<"$text" && fail "the list beside the program was printed"
[ "$(xdotool search --onlyvisible --name '^Brightdate$' | wc -l)" = "1" ] || fail "printing showed a window"

e2e_menu "$main" f e
e2e_expect_exit "$pid" "Brightdate, after File > Exit,"
echo "File > Print sent the open list to the default queue: $(wc -l <<<"$text") lines"
