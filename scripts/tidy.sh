#!/usr/bin/env bash
# Runs clang-tidy with the project's configuration over the sources, then
# clazy's check for string-form connections, and fails on any finding. The sources are built once without precompiled headers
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

# A string-form connection is checked only at run time, by spelling. The panel
# linkage alone connects by name: panel modules know only the signatures.
linkage=src/core/CPanelGroupLinkage.cpp
clazy_out=$(mktemp)
trap 'rm -f "$out" "$clazy_out"' EXIT
find src -name '*.cpp' ! -path "$linkage" -print0 |
    xargs -0 -n 8 -P "$jobs" clazy-standalone -p build/tidy -checks=old-style-connect >"$clazy_out" 2>&1 || true
if grep -E '(warning|error):' "$clazy_out" >/dev/null; then
    grep -E '(warning|error):' "$clazy_out"
    echo "tidy: connections above are in string form; connect by member pointer" >&2
    exit 1
fi
echo "tidy: no findings"
