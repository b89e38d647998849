#!/usr/bin/env bash
# Builds the fuzz targets with AddressSanitizer and UndefinedBehaviorSanitizer and runs each one.
# Usage: fuzz/run.sh [SECONDS | -runs=N] [-LIBFUZZER_OPTION...] [TARGET...]
#   SECONDS per target (default 60), or -runs=N executions per target; further options such as
#   -fork=8 go to libFuzzer as they are. Without targets, every target runs.
# Crashing inputs land in build-fuzz/crashes/<target>/, the corpus grows in build-fuzz/corpus/,
# and each run's full output is in build-fuzz/logs/<target>.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
limit=-max_total_time=60
options=()
while [[ $# -gt 0 ]]; do
    case $1 in
    [0-9]*) limit=-max_total_time=$1 ;;
    -runs=*) limit=$1 ;;
    -*) options+=("$1") ;;
    *) break ;;
    esac
    shift
done
build=$root/build-fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DHUEMILL_BUILD_FUZZERS=ON -DHUEMILL_BUILD_TESTS=OFF \
    -DHUEMILL_BUILD_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=$sanitizers -fsanitize=fuzzer-no-link" \
    > /dev/null
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(codec_fuzz line_reader_fuzz form_load_fuzz)
cmake --build "$build" --target "${targets[@]}"

# The targets' scratch files, in memory when the system has it; removed also after a crash.
memory=/dev/shm
[[ -d $memory ]] || memory=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$memory/huemill-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

status=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/logs"
    seeds=()
    [[ -d $root/fuzz/seeds/$target ]] && seeds=("$root/fuzz/seeds/$target")
    own=()
    # A list file pair needs room for more than one 4096-byte block.
    [[ $target == form_load_fuzz ]] && own=(-max_len=10000)
    log=$build/logs/$target.log
    echo "== $target, $limit ${options[*]}"
    "$build/fuzz/$target" "$limit" "${own[@]}" "${options[@]}" -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" "${seeds[@]}" \
        > "$log" 2>&1 || status=1
    # The executions: the final statistics, or with -fork the last progress line.
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' "$log" ||
        grep -E '^#[0-9]+' "$log" | tail -n 1 || true
    grep -E '^(INFO: fuzzed for|artifact_prefix|Test unit written|CRASH)' "$log" || true
done
exit $status
