#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Our own sources, the one list both gates below read: they never look into the build tree.
folders=(occasions interchange publish reminder calendar alarm platform ui programs tests bench fuzz)

# The sources keep one layout (.clang-format); a drift fails here before anything is built.
find "${folders[@]}" -name '*.cpp' -o -name '*.h' \
    | xargs clang-format --dry-run --Werror

# Work that did not change is reused from the last run (ccache keeps its folder outside the clone, in
# ~/.cache/ccache). Paths inside the clone are made relative, so another clone of the same tree hits too.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=build/asan
# A build folder made by an older version of this script with Make is made anew for Ninja.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUDUZA_SANITIZE=ON -DZUDUZA_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-DQT_FORCE_ASSERTS" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
ccache --zero-stats >/dev/null
cmake --build "$build" -j "$(nproc)"
ccache --show-stats

# Static analysis (.clang-tidy) over our own sources, never the build tree's moc output. It needs the
# build's compile_commands.json and generated headers, so it runs here; any finding fails the run. A file
# whose preprocessed text, flags and configuration are unchanged since a clean analysis is not analysed again
# (ZUDUZA_TIDY_CACHE=off analyses every file).
python3 scripts/tidy.py "$build" "${folders[@]}"

# Qt keeps some one-time allocations until exit: leak reports would only be noise.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Debian package of this build, checked as dpkg sees it: outside CTest, as packaging takes a while.
bash tests/install/package_contents.sh "$(bash scripts/package.sh "$build")"
