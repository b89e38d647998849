#!/usr/bin/env bash
# Builds the fuzz targets with AddressSanitizer and UndefinedBehaviorSanitizer and runs each one.
# Usage: fuzz/run.sh [SECONDS | -runs=N] [-LIBFUZZER_OPTION...] [TARGET...]
#   SECONDS per target (default 60), or -runs=N executions per target; further options such as
#   -fork=8 go to libFuzzer as they are. Without targets, every target runs.
# Crashing inputs land in build-fuzz/crashes/<target>/, the corpus grows in build-fuzz/corpus/,
# and each run's full output is in build-fuzz/logs/<target>.log. Afterwards the corpus runs once
# more in a coverage build (build-fuzz-coverage/), and the line coverage each target reached in
# the files it is named for is printed; below 95 % the script fails.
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
[[ ${#targets[@]} -gt 0 ]] || targets=(codec_fuzz line_reader_fuzz form_load_fuzz record_load_fuzz)
cmake --build "$build" --target "${targets[@]}"

# The targets' scratch files, in memory when the system has it; removed also after a crash.
memory=/dev/shm
[[ -d $memory ]] || memory=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$memory/huemill-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

# The files each target is named for, and the room its inputs need: a text longer than the 255
# bytes a control holds, a line reader input filling several 4096-byte blocks, and a list pair
# more than a block in each file.
declare -A sources=(
    [codec_fuzz]="core/codec.cpp"
    [line_reader_fuzz]="store/line_reader.cpp"
    [form_load_fuzz]="store/list_files.cpp list/list_file_commands.cpp"
    [record_load_fuzz]="store/record_format.cpp store/pair_recovery.cpp store/in_place_journal.cpp"
)
declare -A max_len=([codec_fuzz]=300 [line_reader_fuzz]=20000 [form_load_fuzz]=20000 [record_load_fuzz]=1000)
min_coverage=95

status=0
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/crashes/$target" "$build/logs"
    seeds=()
    [[ -d $root/fuzz/seeds/$target ]] && seeds=("$root/fuzz/seeds/$target")
    own=(-max_len="${max_len[$target]}")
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

coverage=$root/build-fuzz-coverage
cmake -S "$root" -B "$coverage" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DHUEMILL_BUILD_FUZZERS=ON -DHUEMILL_BUILD_TESTS=OFF -DHUEMILL_BUILD_BENCHMARKS=OFF \
    "-DCMAKE_CXX_FLAGS=-fprofile-instr-generate -fcoverage-mapping -fsanitize=fuzzer-no-link" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate" > /dev/null
cmake --build "$coverage" --target "${targets[@]}" > /dev/null
echo "== line coverage of the corpus (minimum $min_coverage %)"
for target in "${targets[@]}"; do
    profiles=$coverage/profiles/$target
    rm -rf "$profiles"
    mkdir -p "$profiles"
    seeds=()
    [[ -d $root/fuzz/seeds/$target ]] && seeds=("$root/fuzz/seeds/$target")
    # -runs=0 runs every input of the corpus once and stops.
    LLVM_PROFILE_FILE="$profiles/%p.profraw" "$coverage/fuzz/$target" -runs=0 \
        -max_len="${max_len[$target]}" "$build/corpus/$target" "${seeds[@]}" \
        > "$build/logs/$target.coverage.log" 2>&1 || status=1
    llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
    files=()
    for file in ${sources[$target]}; do files+=("$root/$file"); done
    report=$(llvm-cov-14 report "$coverage/fuzz/$target" -instr-profile="$profiles/merged.profdata" \
        "${files[@]}")
    # Columns of a report's TOTAL line: regions, missed, cover, functions, missed, executed,
    # lines, missed, cover.
    for file in "${files[@]}"; do
        llvm-cov-14 report "$coverage/fuzz/$target" -instr-profile="$profiles/merged.profdata" \
            "$file" | awk -v target="$target" -v name="${file#"$root"/}" '$1 == "TOTAL" {
                printf "%-18s %-28s lines %5d, missed %4d: %s\n", target, name, $8, $9, $10
            }'
    done
    total=$(awk '$1 == "TOTAL" { print $10 }' <<< "$report")
    echo "$target: $total of the lines of ${sources[$target]}"
    if awk -v total="${total%\%}" -v min="$min_coverage" 'BEGIN { exit !(total < min) }'; then
        echo "$target: below $min_coverage %"
        status=1
    fi
done
exit $status
