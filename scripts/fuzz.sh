#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs them, one at a time.
# Usage: scripts/fuzz.sh [target] [seconds]
#   target: design_file, yo_file, number_text, argelon_cli, skeldo_cli,
#           dorvek_cli, or all (the default); seconds per target (default 600).
# New inputs gather in build/fuzz/work/<target>; at the end the kept corpus
# tests/fuzz/corpus/<target> is replaced by a minimised merge of both. Crash
# inputs land in build/fuzz/artifacts/<target>: keep one under
# tests/fuzz/found/<target>/, named for what it found, once the fault is mended.
# YAGI_FUZZ_NO_BUILD=1 runs the programs as they are built; YAGI_FUZZ_KEEP_GOING=1
# goes on after a crash, a timeout or running out of memory (one forked worker).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-all}"
seconds="${2:-600}"
build="$here/build/fuzz"
all_targets="design_file yo_file number_text argelon_cli skeldo_cli dorvek_cli"
if [ "$target" = all ]; then targets="$all_targets"; else targets="$target"; fi

export CCACHE_BASEDIR=/work
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DYAGI_FUZZ=ON -DYAGI_BENCH=OFF \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
if [ -z "${YAGI_FUZZ_NO_BUILD:-}" ]; then
    for t in $targets; do
        cmake --build "$build" -j2 --target "${t}_fuzz"
    done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for t in $targets; do
    corpus="$here/tests/fuzz/corpus/$t"
    found="$here/tests/fuzz/found/$t"
    work="$build/work/$t"
    artifacts="$build/artifacts/$t"
    mkdir -p "$work" "$artifacts" "$found"
    log="$build/fuzz-$t.log"
    echo "== $t for $seconds s (log: $log)"
    status=0
    mode=(-jobs=1 -workers=1)
    if [ -n "${YAGI_FUZZ_KEEP_GOING:-}" ]; then
        mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    fi
    (cd "$work" && "$build/bin/${t}_fuzz" "$work" "$corpus" "$found" "${mode[@]}" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$artifacts/" -print_final_stats=1) >"$log" 2>&1 || status=$?
    grep -E '^#[0-9]+.*cov:' "$log" | tail -1 || true
    grep -E 'stat::number_of_executed_units|SUMMARY|ERROR' "$log" || true
    if [ "$status" -ne 0 ]; then
        echo "$t: the fuzzer stopped with status $status; inputs in $artifacts" >&2
        exit "$status"
    fi
    merged="$build/merged/$t"
    rm -rf "$merged" && mkdir -p "$merged"
    (cd "$work" && "$build/bin/${t}_fuzz" -merge=1 -rss_limit_mb=2048 -timeout=10 \
        "$merged" "$corpus" "$work") >"$build/merge-$t.log" 2>&1
    rm -f "$corpus"/*
    cp "$merged"/* "$corpus"/
    echo "$t: corpus of $(ls "$corpus" | wc -l) files"
done
