#!/usr/bin/env bash
# Sets up, checks formatting, builds and runs every test. `./test.sh asan` uses the sanitisers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
scripts/setup.sh
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run --Werror
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
