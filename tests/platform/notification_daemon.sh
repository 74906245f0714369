#!/usr/bin/env bash
# The real notifications against python3-dbusmock's notification daemon on a private session bus that
# activates no service of this machine; never the person's own.
# Usage: notification_daemon.sh <tst_dbusnotifications executable>
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"
test_exe=$1

# No bus at all: a dead socket.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-such-socket" "$test_exe" noServer
# A bus with nobody on it.
e2e_session_bus
"$test_exe" noServer

# Runs the test function $2 against a daemon that shows the capabilities $1.
with_daemon() {
    e2e_notification_daemon "$1"
    "$test_exe" "$2" || fail "$2 against a daemon with \"$1\""
    e2e_stop_notification_daemon
}
with_daemon "body actions persistence" sentAsGiven
with_daemon "body body-markup actions" escapedWhereMarkupIsRead
with_daemon "body actions" answersToItsOwnNotifications
with_daemon "body actions" listenerHearsActions
echo "notifications against the mock daemon: ok"
