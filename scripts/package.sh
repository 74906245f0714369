#!/usr/bin/env bash
# Builds the suite's Debian package with CPack: a Release build in build/package installed under /usr,
# its Depends found by dpkg-shlibdeps. Prints the package's path.
#
#   bash scripts/package.sh [--install] [build folder]
#
# --install then installs it with apt-get, which brings the libraries it depends on. A build folder that
# is already built (the tests' one, say) is packaged as it stands instead.
set -euo pipefail
cd "$(dirname "$0")/.."

install=false
build=""
for argument in "$@"; do
    case "$argument" in
    --install) install=true ;;
    -*)
        echo "usage: bash scripts/package.sh [--install] [build folder]" >&2
        exit 2
        ;;
    *) build="$argument" ;;
    esac
done

if [ -z "$build" ]; then
    bash scripts/install-deps.sh --run
    build=build/package
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
    cmake --build "$build" -j "$(nproc)"
fi

out="$(cd "$build" && pwd)/deb"
rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || {
    cat "$out.log" >&2
    exit 1
}
deb="$(ls "$out"/*.deb)"
echo "$deb"

if $install; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
fi
