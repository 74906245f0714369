#!/usr/bin/env bash
# The real Nudgeling on a German and on an Arabic desktop (LANG alone, as a session sets it): its message
# windows read as a screen reader reads them, in the person's language, with the name and occasion as
# typed; a pass with nothing due still loads no GUI.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
nudgeling="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Nudgeling"
e2e_traced_nudgeling "$nudgeling"
e2e_accessibility
unset LC_ALL LC_MESSAGES LANGUAGE
e2e_logs+=("$work/stderr.txt")

# Ben's wedding three days ahead (its ordinal from the year it falls in), Ann's birthday today.
/usr/bin/python3 "$e2e_scripts/occasion_db.py" due "$work/Zuduza.mdb" >/dev/null
ordinal=$(($(date -d '+3 days' +%Y) - 1990))
mkdir "$work/quiet"
/usr/bin/python3 "$e2e_scripts/occasion_db.py" none-due "$work/quiet/Zuduza.mdb" 20

# Runs Nudgeling under the locale $1 and expects the message windows "title|text" given, in this order.
expect_windows() {
    local locale="$1"
    shift
    (cd "$work" && LANG="$locale" exec "$traced") 2>"$work/stderr.txt" &
    local pid=$!
    e2e_pids+=("$pid")
    e2e_expect_messages Nudgeling "$pid" 0 "$@"
}

expect_windows de_DE.UTF-8 "Ich habe daran gedacht|$ordinal. Wedding von Ben in 3 Tagen" \
    "Ich habe daran gedacht|Heute: Birthday von Ann!"
echo "German: both reminders in German"
expect_windows ar_EG.UTF-8 "تذكّرتُ|Wedding Ben رقم $ordinal بعد 3 أيام" "تذكّرتُ|Birthday Ann اليوم!"
echo "Arabic: both reminders in Arabic"

rm -f "$work"/loader.*
(cd "$work/quiet" && LANG=de_DE.UTF-8 exec "$traced") 2>"$work/stderr.txt" || fail "a German pass with nothing due: status $?"
[ ! -s "$work/stderr.txt" ] || fail "a German pass with nothing due wrote: $(cat "$work/stderr.txt")"
! e2e_loaded_gui "$work"/loader.* || fail "a German pass with nothing due loaded the GUI"
echo "German, nothing due: no GUI loaded"

# What it writes on the terminal is in the person's language too: its help, with Qt's own words, a
# mistake in its arguments, and a pass with no screen.
help="$(cd "$work/quiet" && LANG=de_DE.UTF-8 "$nudgeling" --help)"
for line in "Zeigt für jeden Anlass in Zuduza.mdb" "Optionen:" "Zeigt Versionsinformation an." "--publish      Veröffentlicht"; do
    grep -qF -- "$line" <<<"$help" || fail "the German help lacks \"$line\": $help"
done
status=0
(cd "$work/quiet" && LANG=ar_EG.UTF-8 exec "$nudgeling" extra) 2>"$work/stderr.txt" || status=$?
[ "$status" -eq 2 ] || fail "an Arabic pass with an argument too many: status $status"
grep -qF "جرّب ‏«Nudgeling --help» لمزيد من المعلومات." "$work/stderr.txt" \
    || fail "an Arabic mistake in the arguments wrote: $(cat "$work/stderr.txt")"
(cd "$work" && unset DISPLAY && LANG=de_DE.UTF-8 exec "$nudgeling") 2>"$work/stderr.txt" >/dev/null || true
grep -qxF "Nudgeling: es gibt keinen Bildschirm, auf dem ein Meldungsfenster erscheinen könnte." "$work/stderr.txt" \
    || fail "a German pass without a screen wrote: $(cat "$work/stderr.txt")"
echo "German and Arabic on the terminal: help, a mistake, no screen"
