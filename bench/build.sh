# Sourced by the benchmarks: bench_build TARGET... makes a Release build of the targets, the benchmark
# programs included and the tests left out, in $build (build/bench unless the script chose another).
bench_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${build:-$bench_root/build/bench}"
bench_build() {
    cmake -S "$bench_root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUDUZA_BENCHMARKS=ON -DBUILD_TESTING=OFF \
        >/dev/null
    cmake --build "$build" --target "$@" -j "$(nproc)" >/dev/null
}
