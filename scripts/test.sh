#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Our own sources: the checks below never look into the build tree.
folders=(occasions interchange reminder calendar alarm platform ui programs tests bench fuzz)

# The sources keep one layout (.clang-format); a drift fails here before anything is built.
find "${folders[@]}" -name '*.cpp' -o -name '*.h' \
    | xargs clang-format --dry-run --Werror

build=build/asan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZUDUZA_SANITIZE=ON -DZUDUZA_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-DQT_FORCE_ASSERTS"
cmake --build "$build" -j "$(nproc)"

# Static analysis (.clang-tidy) over our own sources, never the build tree's moc output. It needs the
# build's compile_commands.json and generated headers, so it runs here; any finding fails the run.
root=$(printf '%s' "$PWD" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
ours="^$root/($(IFS='|'; echo "${folders[*]}"))/.*\.cpp$"
run_tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
"$run_tidy" -quiet -p "$build" -j "$(nproc)" "$ours" 2>&1 \
    | { grep -v -e ' warnings\? generated\.$' -e '^clang-tidy[-0-9]* ' || true; }

# Qt keeps some one-time allocations until exit: leak reports would only be noise.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Debian package of this build, checked as dpkg sees it: outside CTest, as packaging takes a while.
bash tests/install/package_contents.sh "$(bash scripts/package.sh "$build")"
