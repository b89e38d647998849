#!/usr/bin/env bash
# Builds the fuzz targets with AddressSanitizer and UndefinedBehaviorSanitizer and runs each one.
# Usage: fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60 seconds, every target)
# Crashing inputs land in build-fuzz/crashes/<target>/; the corpus grows in build-fuzz/corpus/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=$root/build-fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DHUEMILL_BUILD_FUZZERS=ON -DHUEMILL_BUILD_TESTS=OFF \
    -DHUEMILL_BUILD_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$sanitizers -fsanitize=fuzzer-no-link" \
    > /dev/null
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(codec_fuzz line_reader_fuzz)
cmake --build "$build" --target "${targets[@]}"

for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/crashes/$target"
    seeds=()
    [[ -d $root/fuzz/seeds/$target ]] && seeds=("$root/fuzz/seeds/$target")
    echo "== $target for $seconds s"
    "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" "${seeds[@]}" 2>&1 |
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' || true
done
