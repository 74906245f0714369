#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Brightdate in the folder that holds the
# three programs, so the calendar, printing and the startup link all use the same Zuduza.mdb.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Brightdate is a desktop program and needs a graphical session: no DISPLAY or WAYLAND_DISPLAY is set." >&2
    echo "Run this command from a terminal on the desktop (or under xvfb-run for a virtual screen)." >&2
    exit 1
fi

bash scripts/install-deps.sh --run

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

cd "$build/bin"
if [ ! -e Zuduza.mdb ]; then
    /usr/bin/python3 "$OLDPWD/scripts/occasion_db.py" demo Zuduza.mdb
fi
exec ./Brightdate
