#!/usr/bin/env bash
# Each program from a terminal: --help and --version answer without a screen, and a mistaken option
# or argument is named on stderr with exit status 2. Nudgeling answers without loading the GUI.
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"

bin="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}"
version="${1:?the version the programs report}"
unset DISPLAY WAYLAND_DISPLAY
export HOME="$work/home" XDG_RUNTIME_DIR="$work"
unset XDG_DATA_HOME

for program in Brightdate Chimewatch Nudgeling; do
    status=0
    env -u QT_QPA_PLATFORM "$bin/$program" --help >"$work/stdout" 2>"$work/stderr" || status=$?
    [ "$status" -eq 0 ] || fail "$program --help ended with status $status: $(cat "$work/stderr")"
    grep -q "^Usage: .*$program \[options\]$" "$work/stdout" || fail "$program --help: $(cat "$work/stdout")"
    grep -q "Zuduza.mdb" "$work/stdout" || fail "$program --help does not say where the list is read"

    [ "$(env -u QT_QPA_PLATFORM "$bin/$program" --version)" = "$program $version" ] || fail "$program --version"

    # A mistake is told before any screen is needed: with a platform up, and with none at all. The
    # windowed programs leave Qt's own options and their values to it.
    mistakes=("--bogus:Unknown option 'bogus'." "list.mdb:Unexpected argument 'list.mdb'.")
    [ "$program" = Nudgeling ] || mistakes+=("-platform offscreen -reverse --bogus:Unknown option 'bogus'.")
    for platform in offscreen ""; do
        for mistake in "${mistakes[@]}"; do
            status=0
            # shellcheck disable=SC2086 # the options are words
            (if [ -n "$platform" ]; then export QT_QPA_PLATFORM="$platform"; else unset QT_QPA_PLATFORM; fi
                exec "$bin/$program" ${mistake%%:*}) >"$work/stdout" 2>"$work/stderr" || status=$?
            [ "$status" -eq 2 ] || fail "$program ${mistake%%:*} (platform '$platform') ended with status $status"
            grep -qxF "$program: ${mistake#*:}" "$work/stderr" || fail "$program ${mistake%%:*}: $(cat "$work/stderr")"
            grep -qxF "Try '$program --help' for more information." "$work/stderr" \
                || fail "$program ${mistake%%:*}: no usage hint: $(cat "$work/stderr")"
            [ ! -s "$work/stdout" ] || fail "$program ${mistake%%:*} wrote to stdout: $(cat "$work/stdout")"
        done
    done
done

# The menu's option names the folder it works in.
help="$(env -u QT_QPA_PLATFORM "$bin/Brightdate" --help)"
grep -qF "$HOME/.local/share/zuduza" <<<"$(tr -s ' \n' ' ' <<<"$help")" || fail "Brightdate --help names no data folder"
# Qt's own single-dash words are not read as letters: -reverse holds no -v.
status=0
"$bin/Nudgeling" -reverse >"$work/stdout" 2>"$work/stderr" || status=$?
[ "$status" -eq 2 ] && [ ! -s "$work/stdout" ] || fail "Nudgeling -reverse: status $status, $(cat "$work/stdout")"
# The dynamic loader names every library it brings in: none of the GUI's for Nudgeling's answers.
for option in --help --version --bogus; do
    LD_DEBUG=libs "$bin/Nudgeling" "$option" >/dev/null 2>"$work/loader" || true
    grep -q "calling init: .*libQt6Core" "$work/loader" || fail "LD_DEBUG shows no library loaded"
    ! e2e_loaded_gui "$work/loader" || fail "Nudgeling $option loaded the GUI: $(grep -E 'Gui|Widgets|dialogs' "$work/loader")"
done
echo "--help, --version and mistakes answered by all three programs; Nudgeling without its GUI"
