#!/usr/bin/env bash
# The README's commands as a new user meets them: each in a bare Debian 12 root (mmdebstrap, minbase) that
# holds nothing but a clean `git archive` of HEAD, run as root there. Slower than CI, so not part of it:
# run it before a release and before adding a package, a test tool or an installed file.
#
#   bash scripts/fresh-check.sh [test] [package] [run]     (all three when none is named)
#
# test     bash scripts/test.sh, with CTest's summary; clang-tidy analyses every file (no cache)
# package  bash scripts/package.sh --install and the installed programs and entries; then the .deb alone,
#          installed with apt-get into a second bare root, shows the theme's icon in Brightdate's window
# run      bash scripts/run.sh on a virtual screen, until Brightdate shows its demo list
#
# Needs root (chroot and mounts) and a Debian 12 host; the roots live in build/fresh and are removed at
# the end unless KEEP_ROOTS=1. Exits non-zero when any command fails.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=KEEP_ROOTS bash "$0" "$@"
fi

checks=("$@")
((${#checks[@]})) || checks=(test package run)
for check in "${checks[@]}"; do
    case "$check" in
    test | package | run) ;;
    *)
        echo "usage: bash scripts/fresh-check.sh [test] [package] [run]" >&2
        exit 2
        ;;
    esac
done

# The host's own tools: the root maker, and a screen with its inspectors outside the roots, so that the
# roots hold only what the README's commands install.
host_tools=(mmdebstrap xvfb xauth xdotool x11-utils)
missing=()
for p in "${host_tools[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

fresh="$PWD/build/fresh"
mkdir -p "$fresh"
archive="$fresh/zuduza.tar"
git archive --format=tar --prefix=zuduza/ HEAD >"$archive"
screen_pid=""
cleanup() {
    [ -z "$screen_pid" ] || kill "$screen_pid" 2>/dev/null || true
    if [ "${KEEP_ROOTS:-0}" != 1 ]; then
        rm -rf "$fresh"
    fi
}
trap cleanup EXIT

# One bare root is made per run and copied for each check, so every check starts from the same nothing.
base="$fresh/base.tar"
echo "== making a bare Debian 12 root"
mmdebstrap --quiet --variant=minbase bookworm "$base"

# Makes root $1 from the bare one, with the sources in /root/zuduza.
new_root() {
    rm -rf "$1"
    mkdir -p "$1"
    tar -x -C "$1" -f "$base"
    tar -x -C "$1/root" -f "$archive"
    cp /etc/resolv.conf "$1/etc/resolv.conf"
}

# Runs command $2 in root $1 as a root login would, in its own mount and process namespaces so that
# nothing it starts or mounts outlives it. With SCREEN set, the host's private screen is seen inside.
in_root() {
    unshare --mount --pid --fork --kill-child bash -euo pipefail -c '
        root="$1"
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/dev/shm"
        mount -t tmpfs tmpfs "$root/tmp"
        if [ -n "$3" ]; then
            mkdir -p "$root/tmp/.X11-unix"
            mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        fi
        exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb DISPLAY="$3" \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$2"
    ' in_root "$1" "$2" "${SCREEN:-}"
}

# Ends a command started with `in_root ... &`: unshare ignores SIGTERM, and once killed takes everything in
# the root with it.
end_in_root() {
    pkill -KILL -P "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# A private screen on the host, seen inside a root through the shared socket folder.
start_screen() {
    [ -z "$screen_pid" ] || return 0
    local display
    for display in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
    done
    mkdir -p /tmp/.X11-unix
    chmod 1777 /tmp/.X11-unix
    Xvfb ":$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$fresh/xvfb.log" 2>&1 &
    screen_pid=$!
    export DISPLAY=":$display" SCREEN=":$display"
    timeout 20 bash -c 'until xdpyinfo >/dev/null 2>&1; do sleep 0.2; done' || {
        echo "the private screen did not start" >&2
        return 1
    }
}

# Waits for a window titled Brightdate; prints its id.
brightdate_window() {
    timeout "${1:-120}" xdotool search --sync --onlyvisible --name '^Brightdate$' | head -n 1
}

failed=()
report() { # name status seconds
    if [ "$2" -eq 0 ]; then
        echo "== $1: passed in $3 s"
    else
        echo "== $1: FAILED (status $2) after $3 s"
        failed+=("$1")
    fi
}

check_test() {
    local root="$fresh/test" log="$fresh/test.log"
    new_root "$root"
    SCREEN="" in_root "$root" 'cd /root/zuduza && ZUDUZA_TIDY_CACHE=off bash scripts/test.sh' >"$log" 2>&1
    local status=$?
    # CTest's summary, and what failed, as a new user reads it at the end of the run.
    grep -E '^[0-9]+% tests passed|tests failed out of|^Total Test time|\(Failed\)|\(Timeout\)|\*\*\*|^FAIL' "$log" || true
    [ "$status" -eq 0 ] || tail -n 40 "$log"
    return "$status"
}

check_package() {
    local root="$fresh/package" log="$fresh/package.log"
    new_root "$root"
    in_root "$root" 'cd /root/zuduza && bash scripts/package.sh --install' >"$log" 2>&1 || {
        tail -n 40 "$log"
        return 1
    }
    in_root "$root" '
        set -e
        dpkg-query -W -f="\${Status}\n" zuduza | grep -qx "install ok installed"
        for program in Brightdate Chimewatch Nudgeling; do test -x /usr/bin/$program; done
        for entry in Brightdate Chimewatch; do
            test -s /usr/share/applications/io.github.zuduza.$entry.desktop
            test -s /usr/share/icons/hicolor/64x64/apps/io.github.zuduza.$entry.png
        done
        test -s /usr/share/metainfo/io.github.zuduza.Brightdate.metainfo.xml
        /usr/bin/Brightdate --version
    ' >>"$log" 2>&1 || {
        tail -n 20 "$log"
        echo "the installed suite lacks a program or an entry" >&2
        return 1
    }
    echo "installed: /usr/bin/Brightdate, Chimewatch, Nudgeling, their entries, icons and metainfo"

    # The package alone, with what it depends on and recommends itself but nothing those recommend, so
    # that only its Depends can bring the icon theme.
    local deb target="$fresh/installed" recommends
    deb="$(ls "$root"/root/zuduza/build/package/deb/*.deb)"
    recommends="$(dpkg-deb --field "$deb" Recommends | tr -d ',')"
    new_root "$target"
    cp "$deb" "$target/root/"
    in_root "$target" "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        /root/$(basename "$deb") $recommends" >>"$log" 2>&1 || {
        tail -n 20 "$log"
        return 1
    }
    start_screen
    in_root "$target" 'mkdir -p /root/list && cd /root/list && exec /usr/bin/Brightdate' >>"$log" 2>&1 &
    local brightdate=$! window icon=""
    window="$(brightdate_window)" || {
        end_in_root "$brightdate"
        echo "the installed Brightdate showed no window" >&2
        return 1
    }
    # The drawn fallback has 16, 32 and 48 px images only. The theme's has others (which three Qt puts
    # in the property depends on whether the theme has an icon cache). (Read whole: grep -q would stop
    # xprop halfway through.)
    # The window may be joined by the offer to make the list, which has no icon of its own: read them all.
    sleep 1
    for window in $(xdotool search --onlyvisible --name '^Brightdate$'); do
        icon+="$(xprop -id "$window" _NET_WM_ICON | grep -a -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')"
    done
    end_in_root "$brightdate"
    grep -qE 'Icon \((24|64|128|256) x ' <<<"$icon" || {
        echo "the installed Brightdate's window shows the drawn icon, not the theme's: $icon" >&2
        return 1
    }
    echo "apt-get install of $(basename "$deb") into a bare root: the window shows the theme icon ($icon)"
}

check_run() {
    local root="$fresh/run" log="$fresh/run.log"
    new_root "$root"
    start_screen
    in_root "$root" 'cd /root/zuduza && exec bash scripts/run.sh' >"$log" 2>&1 &
    local runner=$! window
    # The first run installs and builds: give it time.
    window="$(brightdate_window 1500)" || {
        end_in_root "$runner"
        tail -n 40 "$log"
        echo "scripts/run.sh showed no Brightdate window" >&2
        return 1
    }
    sleep 2
    local windows rows
    windows="$(xdotool search --onlyvisible --name '^Brightdate$' | wc -l)"
    rows="$(SCREEN="" in_root "$root" 'python3 -c "import sqlite3; print(sqlite3.connect(\"/root/zuduza/build/release/bin/Zuduza.mdb\").execute(\"SELECT count(*) FROM Calender\").fetchone()[0])"')"
    end_in_root "$runner"
    [ "$windows" = 1 ] || {
        echo "Brightdate shows $windows windows, not its list alone (a message?)" >&2
        return 1
    }
    [ "$rows" -gt 0 ] || {
        echo "the demo list is empty" >&2
        return 1
    }
    echo "Brightdate shown with its demo list of $rows occasions"
}

for check in "${checks[@]}"; do
    echo "== $check"
    started=$SECONDS
    status=0
    "check_$check" || status=$?
    report "$check" "$status" $((SECONDS - started))
done

if ((${#failed[@]})); then
    echo "fresh-check: FAILED: ${failed[*]}"
    exit 1
fi
echo "fresh-check: every command passed in $SECONDS s"
