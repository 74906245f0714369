# Sourced by every test script, by the benchmarks that need a screen and by scripts/screenshots.sh: gives
# the script a work folder and a list of processes that are both cleaned up at exit, and helpers: fail,
# eventually, a private virtual X screen (e2e_screen), running a program while answering its windows,
# making an occasion list, a private print queue and a private Wayland compositor. Whatever the script gets wrong, no program it
# starts can reach a sound device, a real printer or the system bus (and so cannot shut the machine down).
# KEEP=folder keeps a copy of the work folder of a run that fails.

# The lists' maker (occasion_db.py), which an inline Python script imports with PYTHONPATH="$e2e_scripts".
e2e_scripts="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)"

work="$(mktemp -d)"
export PULSE_SERVER=unix:/nonexistent/pulse.sock CANBERRA_DRIVER=pulse
# No spooler answers there until a script starts its own print queue.
export CUPS_SERVER="$work/no-cups.sock"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus" XDG_RUNTIME_DIR="$work" LC_ALL=en_US.UTF-8
e2e_pids=()     # started by the script; killed at exit unless forgotten
e2e_logs=()     # shown when the script fails
e2e_cleanup() {
    local p
    for p in "${e2e_pids[@]}"; do
        # It may end by itself between the two calls: that is no failure of the script.
        if kill -0 "$p" 2>/dev/null; then
            kill "$p" 2>/dev/null || true
            wait "$p" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap e2e_cleanup EXIT

# Stops watching a process that the script has waited for.
e2e_forget() {
    local kept=() p
    for p in "${e2e_pids[@]}"; do [ "$p" = "$1" ] || kept+=("$p"); done
    e2e_pids=("${kept[@]}")
}

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in "${e2e_logs[@]}"; do
        [ -f "$log" ] && tail -n 30 "$log" >&2
    done
    if [ -n "${KEEP:-}" ]; then cp -a "$work/." "$KEEP/"; fi
    exit 1
}

# Runs the command until it succeeds, for up to 15 s.
eventually() {
    for _ in $(seq 150); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the program to end by itself and checks that it ended well: with status 0, or the one given.
e2e_expect_exit() {
    eventually bash -c "! kill -0 $1 2>/dev/null" || fail "$2 still runs"
    local status=0
    wait "$1" || status=$?
    e2e_forget "$1"
    [ "$status" -eq "${3:-0}" ] || fail "$2 ended with status $status"
}

# Answers every window titled $1 with Return while the program $2 runs; prints how many it answered.
e2e_answer_windows() {
    local title="$1" pid="$2" answered=0 deadline=$((SECONDS + 60)) window
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || { kill "$pid"; fail "still running after 60 s ($answered answered)"; }
        window="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)"
        if [ -n "$window" ]; then
            xdotool windowfocus --sync "$window" 2>/dev/null || true
            xdotool key --clearmodifiers Return 2>/dev/null || true
            # Wait until this window is gone, so that the next one found is the next message.
            while kill -0 "$pid" 2>/dev/null && xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null \
                | grep -qx "$window"; do
                ((SECONDS < deadline)) || { kill "$pid"; fail "window $window did not close"; }
                sleep 0.1
            done
            answered=$((answered + 1))
        fi
        sleep 0.1
    done
    echo "$answered"
}

# Runs the program $3 in the folder $2, its stderr in $work/stderr.txt, and answers each window titled $1
# with Return until it ends; sets e2e_answered to how many it answered and e2e_status to its exit status.
e2e_run_answering() {
    (cd "$2" && exec "$3") 2>"$work/stderr.txt" &
    local pid=$!
    e2e_pids+=("$pid")
    e2e_answered="$(e2e_answer_windows "$1" "$pid")"
    e2e_status=0
    wait "$pid" || e2e_status=$?
    e2e_forget "$pid"
}

# Makes the occasion list $1 with the rows given as SQL value lists, e.g. "('Ann', 'Birthday', ...)".
e2e_make_list() {
    /usr/bin/python3 "$e2e_scripts/occasion_db.py" rows "$@"
}

# A private print spooler with one queue, the default, that writes each job's document to
# $work/out/job-<id>.pdf: everything in $work/cups, reached through its own socket (CUPS_SERVER), so no
# job ever reaches a printer of this machine.
e2e_print_queue() {
    local c="$work/cups" d
    chmod 755 "$work" # the spooler's backend runs as its own user and writes into $work/out
    e2e_logs+=("$c/log/error_log")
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
}

# Writes $work/traced-nudgeling, which runs the program $1 with the dynamic loader naming each library it
# brings in, in a file of its own ($work/loader.<pid>), apart from what the program and its sanitizers
# write to stderr.
e2e_traced_nudgeling() {
    traced="$work/traced-nudgeling"
    printf '#!/bin/sh\nLD_DEBUG=libs LD_DEBUG_OUTPUT="%s/loader" exec "%s"\n' "$work" "$1" >"$traced"
    chmod +x "$traced"
}

# Whether a dynamic loader's log (LD_DEBUG=libs) shows Qt's GUI or Nudgeling's message module brought in.
e2e_loaded_gui() {
    grep -qE "calling init: .*(libQt6Gui|libQt6Widgets|libnudgelingdialogs)" "$@"
}

# Starts a private virtual X screen for the programs started afterwards: real X11 windows on it, not the
# offscreen plugin, nor a Wayland desktop the script runs in. Qt picks the platform itself, as it does for
# a person (with no screen at all Nudgeling chooses its own).
e2e_screen() {
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # -displayfd lets the server pick a free display itself, so tests running side by side never race for
    # one (xvfb-run -a can hand two of them the same number). -noreset: by default the server starts over
    # whenever its last client leaves, and a program connecting in that moment is turned away.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    e2e_pids+=($!)
    e2e_logs+=("$work/xvfb.log")
    eventually test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

# Starts a private Wayland compositor for the programs started afterwards: weston, drawing in memory on a
# 1024 x 768 screen, its screenshot protocol on (--debug), in a runtime folder of its own (weston refuses
# one others may read). The programs run on Qt's Wayland platform, with no X server to fall back to.
e2e_wayland() {
    unset DISPLAY
    export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=zuduza-wayland QT_QPA_PLATFORM=wayland
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" --width=1024 \
        --height=768 --idle-time=0 >"$work/weston.log" 2>&1 &
    e2e_pids+=($!)
    e2e_logs+=("$work/weston.log")
    eventually test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
}

# Starts the accessibility bus, so that e2e_message_texts can read what the Qt programs started afterwards
# show, as a screen reader would: on the private session bus of e2e_session_bus when the script started
# one (its peers and the programs then share it), else on a session bus of its own.
e2e_accessibility() {
    if [ ! -S "$work/session-bus.socket" ]; then
        local address="$work/session-bus"
        dbus-daemon --session --nofork --print-address=1 >"$address" 2>/dev/null &
        e2e_pids+=($!)
        eventually test -s "$address" || fail "no session bus"
        DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$address")"
    fi
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    e2e_pids+=($!)
    eventually gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "no accessibility bus"
}

# Starts a private session bus that activates no service of this machine (no service folders), so that
# nothing answers on it but the peers the script starts, and points DBUS_SESSION_BUS_ADDRESS at it.
e2e_session_bus() {
    cat >"$work/session-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/session-bus.socket</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$work/session-bus.conf" --nofork >"$work/session-bus.log" 2>&1 &
    e2e_pids+=($!)
    e2e_logs+=("$work/session-bus.log")
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session-bus.socket"
    eventually test -S "$work/session-bus.socket" || fail "no session bus"
}

# Starts python3-dbusmock's notification daemon on the session bus, showing the capabilities $1 (its own
# list lacks "actions"); sets e2e_daemon to its process id. Its calls are read back with GetMethodCalls.
e2e_notification_daemon() {
    /usr/bin/python3 -m dbusmock --session --template notification_daemon -p "{\"capabilities\": \"$1\"}" \
        >>"$work/daemon.log" 2>&1 &
    e2e_daemon=$!
    e2e_pids+=("$e2e_daemon")
    e2e_logs+=("$work/daemon.log")
    gdbus wait --session --timeout 10 org.freedesktop.Notifications || fail "the notification daemon did not start"
}

# Ends the bus peer $1 (a process the script started) and waits until its name $2 has left the session bus.
e2e_stop_peer() {
    kill "$1"
    wait "$1" 2>/dev/null || true
    e2e_forget "$1"
    eventually bash -c "! gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner $2 | grep -q true" || fail "the peer that owned $2 kept it"
}

# Ends the daemon e2e_notification_daemon started.
e2e_stop_notification_daemon() {
    e2e_stop_peer "$e2e_daemon" org.freedesktop.Notifications
}

# Starts python3-dbusmock's systemd template as the user manager on the session bus, with the unit-file
# methods the template lacks, and the daily pass's timer as a unit it knows; sets e2e_manager. Its calls
# are read back with GetCalls.
e2e_user_manager() {
    /usr/bin/python3 -m dbusmock --session --template systemd >>"$work/manager.log" 2>&1 &
    e2e_manager=$!
    e2e_pids+=("$e2e_manager")
    e2e_logs+=("$work/manager.log")
    gdbus wait --session --timeout 10 org.freedesktop.systemd1 || fail "the user manager did not start"
    local manager=(gdbus call --session --dest org.freedesktop.systemd1 --object-path /org/freedesktop/systemd1)
    local mock=org.freedesktop.DBus.Mock interface=org.freedesktop.systemd1.Manager
    "${manager[@]}" --method $mock.AddMethod $interface EnableUnitFiles asbb 'ba(sss)' 'ret = (True, [])' >/dev/null
    "${manager[@]}" --method $mock.AddMethod $interface DisableUnitFiles asb 'a(sss)' 'ret = []' >/dev/null
    "${manager[@]}" --method $mock.AddMethod $interface Reload '' '' '' >/dev/null
    "${manager[@]}" --method $mock.AddMockUnit zuduza-nudgeling-daily.timer >/dev/null
}

# The title and text of each message window the program shows, each message ended by a line "--".
e2e_message_texts() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/message_texts.py" "$1"
}

# Waits until the program shows exactly one message window, with this title and text.
e2e_expect_message() {
    local expected shown="" deadline=$((SECONDS + 15))
    expected="$(printf '%s\n%s\n--' "$2" "$3")"
    while ((SECONDS <= deadline)); do
        shown="$(e2e_message_texts "$1")"
        [ "$shown" = "$expected" ] && return 0
        sleep 0.2
    done
    fail "$1 shows, instead of the message \"$3\": ${shown:-no message}"
}

# Expects the program $1, running as process $2, to show the message windows "title|text" given, each
# alone on the screen and in this order; answers each with Return, then expects the program to end by
# itself with status $3.
e2e_expect_messages() {
    local program="$1" pid="$2" status="$3" message title window
    shift 3
    for message in "$@"; do
        title="${message%%|*}"
        e2e_expect_message "$program" "$title" "${message#*|}"
        window="$(xdotool search --onlyvisible --name "^${title}\$" | head -n 1)"
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        xdotool key --clearmodifiers Return
        eventually bash -c "! xdotool search --onlyvisible --name '^${title}\$' | grep -qx $window" \
            || fail "the window \"${message#*|}\" did not close"
    done
    # A window that was not expected keeps the program waiting.
    eventually bash -c "! kill -0 $pid 2>/dev/null" \
        || fail "$program shows more: $(e2e_message_texts "$program" | tr '\n' ' ')"
    e2e_expect_exit "$pid" "$program" "$status"
}

# Prints the id of the first visible window whose title matches, once there is one (up to 30 s).
e2e_window() {
    local id
    id="$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1)" || return 1
    [ -n "$id" ] && echo "$id"
}

# Chooses an entry of a window's menu by the keyboard, as a person does: Alt with the menu's key, then
# the entry's key.
e2e_menu() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "alt+$2"
    sleep 0.3
    xdotool key --clearmodifiers "$3"
    sleep 0.5
}

# Chimewatch (the program $1) on a clock of the test's own, read by libfaketime from $clock: it starts at
# 14:20 on 6 March 2025, or at the time $2 that day, and moves with `set_clock HH:MM:SS`. Sets app and win.
e2e_faketime_chimewatch() {
    local faketime_lib
    faketime_lib=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n 1) || true
    [ -n "$faketime_lib" ] || fail "libfaketime is not installed"
    clock="$work/faketime"
    set_clock "${2:-14:20:00}"
    # libfaketime is preloaded ahead of a sanitizer's runtime, which would refuse that order.
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
        LD_PRELOAD="$faketime_lib" FAKETIME_TIMESTAMP_FILE="$clock" FAKETIME_NO_CACHE=1 DONT_FAKE_MONOTONIC=1 \
        "$1" >"$work/chimewatch.log" 2>&1 &
    app=$!
    e2e_pids+=($app)
    win="$(timeout 20 xdotool search --sync --onlyvisible --name '^Alarm Clock$' | head -n 1)" \
        || fail "no window titled Alarm Clock"
    sleep 0.5
}
set_clock() { echo "2025-03-06 $1" >"$clock"; }

# Clicks the alarm clock $win at (x, y) of its design: the designed twips at 96 DPI (15 twips a pixel), a few
# pixels into each control. The window shows the desktop's font and spreads its layout by as much, so the
# point spreads with the window's size.
click_designed() {
    local size
    size=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    xdotool mousemove --window "$win" $(($1 * ${size% *} / 312)) $(($2 * ${size#* } / 311)) click 1
}
# Types into the control at (x, y) of the alarm clock's design.
type_into() {
    click_designed "$1" "$2"
    xdotool key ctrl+a
    xdotool type --delay 20 "$3"
}
