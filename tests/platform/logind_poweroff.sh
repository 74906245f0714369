#!/usr/bin/env bash
# The real power-off and sleep watch against python3-dbusmock's logind on a private bus; never the system bus.
# Usage: logind_poweroff.sh <tst_logindpoweroff executable> <tst_logindsleepwatch executable>
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"
test_exe=$1
sleep_exe=$2

# No bus at all: a dead socket.
DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-such-socket" "$test_exe" failsWithReason

export WORK=$work TEST_EXE=$test_exe SLEEP_EXE=$sleep_exe
dbus-run-session -- bash -c '
    set -euo pipefail
    export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS

    # A bus without logind on it.
    "$TEST_EXE" failsWithReason

    /usr/bin/python3 -m dbusmock --system --template logind -l "$WORK/logind.log" &
    mock=$!
    trap "kill $mock 2>/dev/null || true" EXIT
    gdbus wait --system --timeout 10 org.freedesktop.login1

    "$SLEEP_EXE"
    "$TEST_EXE" poweredOff
    grep -q "PowerOff True" "$WORK/logind.log" || { echo "the mock recorded no interactive PowerOff:"; cat "$WORK/logind.log"; exit 1; }

    # polkit refuses, as after a cancelled password prompt.
    gdbus call --system --dest org.freedesktop.login1 --object-path /org/freedesktop/login1 \
        --method org.freedesktop.DBus.Mock.AddMethod org.freedesktop.login1.Manager PowerOff b "" \
        "raise dbus.exceptions.DBusException(\"Interactive authentication required.\", name=\"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired\")" >/dev/null
    "$TEST_EXE" failsWithReason
'
echo "logind power-off and sleep: ok"
