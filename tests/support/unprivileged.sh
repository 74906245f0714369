#!/usr/bin/env bash
# Runs test functions of a QtTest program as an unprivileged user: they test file permissions, which do
# not stop root, so the program skips them when root runs it. Run by anyone else, the program's own
# run covers them and there is nothing to do here.
#   unprivileged.sh PROGRAM FUNCTION...
set -euo pipefail
source "$(dirname "$0")/e2e.sh"
program="$1"
shift
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: $(basename "$program") runs $* itself"
    exit 0
fi
# A copy that the user can reach, wherever the build folder lies.
copy="$work/copy"
mkdir "$copy"
cp "$program" "$copy/"
chmod 755 "$work" "$copy" "$copy/$(basename "$program")"
status=0
# Its own folders in the copy, and none of root's: the user could not write to those.
(cd "$copy" && setpriv --reuid=nobody --regid=nogroup --clear-groups env -u XDG_RUNTIME_DIR HOME="$copy" \
    XDG_CONFIG_HOME="$copy/.config" XDG_DATA_HOME="$copy/.local/share" XDG_STATE_HOME="$copy/.local/state" \
    XDG_CACHE_HOME="$copy/.cache" "./$(basename "$program")" "$@") >"$copy/output.txt" 2>&1 || status=$?
cat "$copy/output.txt"
[ "$status" -eq 0 ] || exit "$status"
if grep -q '^SKIP' "$copy/output.txt"; then
    echo "FAIL: a case was skipped as the unprivileged user too" >&2
    exit 1
fi
