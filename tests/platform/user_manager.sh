#!/usr/bin/env bash
# The real user manager's calls against python3-dbusmock's systemd template on a private session bus that
# activates no service of this machine; never the person's own.
# Usage: user_manager.sh <tst_systemdusermanager executable>
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"
test_exe=$1

# No bus at all: a dead socket.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-such-socket" "$test_exe" noManager
# A bus with nobody on it.
e2e_session_bus
"$test_exe" noManager

for function in enablesThenStarts stopsThenDisables refusalIsTold; do
    e2e_user_manager
    "$test_exe" "$function" || fail "$function"
    e2e_stop_peer "$e2e_manager" org.freedesktop.systemd1
done
echo "user manager against the mock: ok"
