#!/usr/bin/env bash
# Installs what building, running and testing the suite needs on Debian 12. Safe to run again.
# With --run, only what building and running need: the test tools stay off a user's desktop. With
# --screenshots, what scripts/screenshots.sh needs besides.
set -euo pipefail

packages=(
    # build
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libsqlite3-dev libcanberra-dev libgl-dev libical-dev
    # the translations: lupdate and lrelease, and CMake's Qt6LinguistTools
    qt6-l10n-tools qt6-tools-dev
    # remembered publish passwords in the Secret Service
    qtkeychain-qt6-dev
    # the theme icons' fixed sizes, drawn from the SVG; the Debian package: CPack finds the programs
    # with file(1), and dpkg-shlibdeps makes their Depends
    librsvg2-bin file dpkg-dev
    # run (python3 makes the demo list; the icon theme's index lets Qt find the installed icons; qt6-wayland
    # for a Wayland session)
    libical3 libqt6keychain1 libsecret-1-0 libcanberra0 libcanberra-pulse sound-theme-freedesktop qt6-qpa-plugins qt6-wayland fonts-dejavu-core fonts-liberation locales xdg-utils
    hicolor-icon-theme
    # Qt's own translations (qtbase_de.qm, …), so that standard buttons speak the person's language
    qt6-translations-l10n
    python3
)
if [ "${1:-}" = "--screenshots" ]; then
    packages+=(xvfb xauth xdotool imagemagick)
elif [ "${1:-}" != "--run" ]; then
    packages+=(
        # tests and benchmarks
        xvfb xauth xdotool x11-utils dbus python3-dbusmock libglib2.0-bin pulseaudio-utils poppler-utils desktop-file-utils
        appstream
        hyperfine remind time sqlite3 clang-format clang-tidy
        # the test build reuses what did not change since the last run
        ninja-build ccache
        cups-daemon cups-client
        # message windows read back as a screen reader reads them
        at-spi2-core python3-pyatspi
        # a headless Wayland compositor that the programs run on, with its screenshot client
        weston
        # an independent reader of the calendar export; clang and its libFuzzer for bench/fuzz.sh (clang also
        # preprocesses each file for the key of its cached clang-tidy result)
        python3-icalendar python3-recurring-ical-events clang libclang-rt-14-dev
        # a clock that a test moves while the program runs
        libfaketime
        # an independent writer of the contacts file that the import reads
        python3-vobject
        # local calendar servers that the publish writes to, and independent readers of what it wrote
        radicale xandikos python3-caldav
        # the peer that bench/publish.sh compares the publish with, and curl, which makes its collection
        vdirsyncer curl
        # a private keyring inside dbus-run-session (dbus-daemon), read back with secret-tool
        gnome-keyring libsecret-tools dbus-daemon
        # systemd-analyze verify reads the daily pass's timer and service as the user manager would
        systemd
    )
    # The sound test's private server. A desktop's PipeWire cannot sit beside it: there that one test is
    # skipped rather than the desktop's audio removed.
    if ! dpkg-query -W -f='${Status}' pipewire-audio pipewire-pulse 2>/dev/null | grep -q "install ok installed"; then
        packages+=(pulseaudio)
    fi
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # Never remove a package to make room: on a GNOME desktop pulseaudio would take PipeWire and the
    # desktop's own packages with it, so apt stops instead.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends --no-remove "${missing[@]}"
fi

# Times and dates are tested under English settings, the translations under German and Arabic ones.
missing_locales=()
for name in en_US de_DE ar_EG; do
    locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$" || missing_locales+=("$name")
done
if ((${#missing_locales[@]})); then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    for name in "${missing_locales[@]}"; do
        $sudo sed -i "s/^# *$name.UTF-8 UTF-8/$name.UTF-8 UTF-8/" /etc/locale.gen
    done
    $sudo locale-gen
fi
