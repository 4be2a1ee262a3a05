#!/usr/bin/env bash
# Runs clang-tidy on the files given, or on every source of the game, its tools, tests and benchmarks
# (about a quarter of an hour on 8 cores).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=WARNING >&2
(($#)) || set -- src tools tests bench
find "$@" -name '*.cpp' -print0 |
  xargs -0 -P "${JOBS:-$(nproc)}" -n 4 clang-tidy -p build/tidy --quiet \
    --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings\? generated' >&2)
