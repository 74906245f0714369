#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR under the prefix /usr: the programs, the message module in
# its private library folder, and what the desktop reads (entries, theme icons, metainfo) where the
# freedesktop rules look, each accepted by its own validator and naming only what was installed.
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"

cmake="${1:?cmake}"
build="${2:?the build folder}"
source="${3:?the source folder}"
root="$work/root"
DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" || fail "$(cat "$work/install.log")"
share="$root/usr/share"
value() { sed -n "s/^$2=//p" "$1"; } # entry, key

for program in Brightdate Chimewatch Nudgeling; do
    [ -x "$root/usr/bin/$program" ] || fail "no program $program in bin"
done
# Nudgeling's modules: the message windows and the notifications.
for module in libnudgelingdialogs libnudgelingnotifications; do
    modules="$(cd "$root" && find . -name "$module.so")"
    [[ "$modules" =~ ^\./usr/lib/([a-z0-9_-]+/)?zuduza/$module\.so$ ]] \
        || fail "the module $module is not (only) in a private library folder: $modules"
done

for program in Brightdate Chimewatch; do
    entry="$share/applications/io.github.zuduza.$program.desktop"
    [ -f "$entry" ] || fail "no desktop entry $entry"
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    [ "$(value "$entry" Exec)" = "$program --data-folder" ] || fail "$program's entry starts: $(value "$entry" Exec)"
    [ "$(value "$entry" StartupWMClass)" = "$program" ] || fail "$program's entry expects the window class $(value "$entry" StartupWMClass)"
    icon="$(value "$entry" Icon)"
    [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
    for size in 16 24 32 48 64 128 256; do
        png="$share/icons/hicolor/${size}x$size/apps/$icon.png"
        file "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file "$png")"
    done
done

metainfo="$share/metainfo/io.github.zuduza.Brightdate.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
for launchable in $(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo"); do
    [ -f "$share/applications/$launchable" ] || fail "the metainfo launches $launchable, which is not installed"
done

# Its screenshots are the ones committed, at the sizes it states.
images="$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)"\( xml:lang="[a-z_A-Z]*"\)\?>.*/screenshots/\(.*\)</image>|\1 \2 \4|p' \
    "$metainfo")"
[ "$(wc -l <<<"$images")" -eq "$(grep -c "<image" "$metainfo")" ] || fail "unexpected screenshot lines in $metainfo"
while read -r width height name; do
    file "$source/data/screenshots/$name" | grep -q "PNG image data, $width x $height," \
        || fail "the screenshot $name is not $width x $height: $(file "$source/data/screenshots/$name")"
done <<<"$images"

doc="$share/doc/zuduza"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright" \
    || fail "no machine-readable copyright in $doc"
gzip -dc "$doc/changelog.Debian.gz" | head -n 1 | grep -q "^zuduza (" || fail "no Debian changelog in $doc"
echo "installed: 3 programs, the module in $(dirname "$modules"), 2 valid desktop entries with their icons, valid metainfo"
