#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then builds and runs
# the same tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/deps.sh"
yagi_install_missing
jobs="$(nproc)"

echo "== Release build and tests"
cmake -S "$here" -B "$here/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build/release" -j "$jobs"
ctest --test-dir "$here/build/release" --output-on-failure -j "$jobs"

echo "== clang-tidy"
"$here/scripts/tidy.sh" "$here/build/release"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
cmake -S "$here" -B "$here/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DYAGI_SANITIZE=ON -DYAGI_BENCH=OFF
cmake --build "$here/build/sanitize" -j "$jobs"
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$here/build/sanitize" --output-on-failure -j "$jobs"
echo "== All tests passed"
