#!/usr/bin/env bash
# File > Print in the real Brightdate, through a real print spooler: a private CUPS scheduler whose
# default queue hands each job's document to a folder. Brightdate runs from a folder of its own with
# another current directory: the list printed must be the one the window has open, in the current
# directory, not one beside the program. The spooled document is Qt's PDF, read back with pdftotext.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
program="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
chmod 755 "$work" # the spooler's backend runs as its own user and writes into $work/out
e2e_logs+=("$work/stderr.txt" "$work/cups/log/error_log")

# The scheduler: everything in $work/cups, reached through its own socket; one queue, the default.
c="$work/cups"
mkdir -p "$c/etc" "$c/spool" "$c/cache" "$c/state" "$c/log" "$c/bin/backend"
mkdir -m 1777 "$c/tmp" "$work/out"
for d in daemon filter monitor notifier; do
    if [ -e "/usr/lib/cups/$d" ]; then ln -s "/usr/lib/cups/$d" "$c/bin/$d"; fi
done
cat >"$c/bin/backend/capture" <<'EOF'
#!/bin/sh
# capture:/folder writes each job's document to /folder/job-<id>.pdf
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Capture to a folder"'; exit 0; }
if [ -n "$6" ]; then cat "$6"; else cat; fi >"${DEVICE_URI#capture:}/job-$1.pdf"
EOF
chmod 755 "$c/bin/backend/capture"
cat >"$c/cupsd.conf" <<EOF
Listen $c/cups.sock
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
cat >"$c/cups-files.conf" <<EOF
ServerRoot $c/etc
ServerBin $c/bin
RequestRoot $c/spool
TempDir $c/tmp
CacheDir $c/cache
StateDir $c/state
ErrorLog $c/log/error_log
AccessLog $c/log/access_log
PageLog $c/log/page_log
EOF
cupsd -f -c "$c/cupsd.conf" -s "$c/cups-files.conf" >"$c/log/stdout" 2>&1 &
e2e_pids+=("$!")
export CUPS_SERVER="$c/cups.sock"
eventually test -S "$CUPS_SERVER" || fail "the print scheduler did not start"
lpadmin -p ZuduzaPDF -E -v "capture:$work/out" -m raw 2>/dev/null || fail "lpadmin could not add the queue"
lpadmin -d ZuduzaPDF || fail "lpadmin could not make the queue the default"

make_list() {
    sqlite3 "$1" <<SQL
CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, Year TEXT, "Zuduza in" TEXT);
CREATE INDEX Name ON Calender (Name);
INSERT INTO Calender VALUES ('$2', 'Birthday', 'Mar', '14', '1970', '10');
INSERT INTO Calender VALUES ('$3', 'Wedding anniversary', 'Jun', '2', '1990', '5');
SQL
}
mkdir -p "$work/app" "$work/elsewhere" "$work/home"
cp "$program" "$work/app/Brightdate"
make_list "$work/app/Zuduza.mdb" Annabel Bartholomew
make_list "$work/elsewhere/Zuduza.mdb" Cornelius Dorothea

(cd "$work/elsewhere" && HOME="$work/home" exec "$work/app/Brightdate") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
main="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brightdate$' | head -n 1)" \
    || fail "no window titled Brightdate"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers p

eventually bash -c "ls '$work/out'/job-*.pdf >/dev/null 2>&1" || fail "no job reached the printer"
job="$(ls "$work/out"/job-*.pdf | head -n 1)"
eventually bash -c "pdftotext '$job' - >/dev/null 2>&1" || fail "the job is not a complete PDF"
text="$(pdftotext -layout "$job" -)"
grep -q "Cornelius .*Birthday .*Mar .*14 .*1970" <<<"$text" || fail "the list the window has open was not printed: $text"
grep -q "Dorothea .*Wedding anniversary .*Jun .*2 .*1990" <<<"$text" || fail "second row missing: $text"
grep -q "Annabel" <<<"$text" && fail "the list beside the program was printed"
[ "$(xdotool search --onlyvisible --name '^Brightdate$' | wc -l)" = "1" ] || fail "printing showed a window"

xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers e
e2e_expect_exit "$pid" "Brightdate, after File > Exit,"
echo "File > Print sent the open list to the default queue: $(wc -l <<<"$text") lines"
