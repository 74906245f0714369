#!/usr/bin/env bash
# The Debian package as dpkg sees it: its control fields, with a Depends that dpkg-shlibdeps made from
# the programs' libraries, the files where the suite expects them, and a changelog of the same version.
#
#   bash tests/install/package_contents.sh PACKAGE.deb
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"

deb="${1:?the package}"
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = zuduza ] || fail "package name $(field Package)"
depends="$(field Depends)"
# Only a generated list carries each library's own minimum version, libc6's too.
for library in "libc6 (>= " "libqt6core6 (>= " "libqt6widgets6 (>= " "libsqlite3-0 (>= " "libcanberra0 (>= " \
    "libqt6keychain1 (>= "; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks '$library': $depends"
done
# What no library link shows: the icon theme whose index Qt needs to find the installed icons, and the
# libsecret that QtKeychain opens at run time.
for package in hicolor-icon-theme libsecret-1-0; do
    [[ ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

# Qt's own translations, for the standard buttons: the suite's are inside the programs.
[[ ", $(field Recommends)," == *", qt6-translations-l10n,"* ]] || fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

contents="$(dpkg-deb --contents "$deb" | awk '{ print $6 }')"
expect() {
    grep -qxE "$1" <<<"$contents" || fail "the package holds no $1"
}
for program in Brightdate Chimewatch Nudgeling; do expect "\./usr/bin/$program"; done
for module in libnudgelingdialogs libnudgelingnotifications; do
    expect "\./usr/lib/([a-z0-9_-]+/)?zuduza/$module\.so"
done
for program in Brightdate Chimewatch; do
    id="io\.github\.zuduza\.$program"
    expect "\./usr/share/applications/$id\.desktop"
    expect "\./usr/share/icons/hicolor/scalable/apps/$id\.svg"
    for size in 16 24 32 48 64 128 256; do expect "\./usr/share/icons/hicolor/${size}x$size/apps/$id\.png"; done
done
expect '\./usr/share/metainfo/io\.github\.zuduza\.Brightdate\.metainfo\.xml'
expect '\./usr/share/doc/zuduza/copyright'
expect '\./usr/share/doc/zuduza/changelog\.Debian\.gz'

# Each program carries the translations it speaks: Nudgeling's pass words its reminders with them.
programs="$work/programs"
mkdir -p "$programs"
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$programs" ./usr/bin
for program in Brightdate Chimewatch Nudgeling; do
    for language in de ar; do
        strings -e b "$programs/usr/bin/$program" | grep -x "zuduza_$language.qm" >/dev/null \
            || fail "$program holds no translation zuduza_$language.qm"
    done
done

changelog="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zuduza/changelog.Debian.gz | gzip -dc | head -n 1)"
[[ "$changelog" == "zuduza ($(field Version)) "* ]] || fail "the changelog's last entry is not $(field Version): $changelog"
echo "$(basename "$deb"): Depends from dpkg-shlibdeps, $(wc -l <<<"$contents") entries, changelog $(field Version)"
