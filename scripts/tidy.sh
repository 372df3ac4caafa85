#!/usr/bin/env bash
# Runs clang-tidy with the project's configuration over the sources, and fails
# on any finding. The sources are built once without precompiled headers
# first: clang cannot read the compiler's headers, and each file must stand
# on its own includes anyway.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake --preset tidy >/dev/null
cmake --build --preset tidy -j "$jobs"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
run-clang-tidy -p build/tidy -j "$jobs" -quiet "$PWD/src/" >"$out" 2>&1 || true
if grep -E '(warning|error):' "$out" | grep -v '^[0-9]* warnings\? generated' >/dev/null; then
    grep -E -A3 '(warning|error):' "$out" | sed 's/\x1b\[[0-9;]*m//g'
    echo "tidy: findings above" >&2
    exit 1
fi
echo "tidy: no findings"
