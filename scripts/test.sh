#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# The sources keep one layout (.clang-format); a drift fails here before anything is built.
find occasions interchange reminder calendar alarm platform programs tests bench fuzz -name '*.cpp' -o -name '*.h' \
    | xargs clang-format --dry-run --Werror

build=build/asan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZUDUZA_SANITIZE=ON -DZUDUZA_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-DQT_FORCE_ASSERTS"
cmake --build "$build" -j "$(nproc)"
# Qt keeps some one-time allocations until exit: leak reports would only be noise.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Debian package of this build, checked as dpkg sees it: outside CTest, as packaging takes a while.
bash tests/install/package_contents.sh "$(bash scripts/package.sh "$build")"
