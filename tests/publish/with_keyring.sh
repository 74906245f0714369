#!/usr/bin/env bash
# Runs a command inside a D-Bus session of its own with an unlocked GNOME Keyring: the Secret Service
# that QtKeychain finds on a desktop, with nothing of the person's.
#   with_keyring.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ -z "${ZUDUZA_KEYRING_SESSION:-}" ]; then
    export ZUDUZA_KEYRING_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The keyring is made on first use, its password the one given here; it ends with the session's bus.
eval "$(printf testpw | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
"$@"
