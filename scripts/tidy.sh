#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file of the
# programs (not the tests), using the compile commands of a configured build.
# Usage: scripts/tidy.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: scripts/tidy.sh BUILD_DIR}"
runner="$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)"
if [ -z "$runner" ]; then
    echo "tidy.sh: run-clang-tidy is not installed" >&2
    exit 2
fi
# GCC-only warning options and a brace style GCC accepts are not findings.
"$runner" -p "$build" -j "$(nproc)" -quiet \
    -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-missing-braces \
    "$here/(platform|common|argelon|skeldo|dorvek|tools)/.*\.cpp$" >"$build/clang-tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$build/clang-tidy.log" | sort -u >&2 || cat "$build/clang-tidy.log" >&2
    echo "tidy.sh: clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
    exit 1
}
echo "clang-tidy: no findings"
