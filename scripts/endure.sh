#!/usr/bin/env bash
# The long checks of docs/testing.md. Name some to run only those: scripts/endure.sh kills window
# JOBS (by default one for each core it may use, up to 8, each a GiB or so under the sanitisers) is
# how many tries of a check run side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
checks=("$@")
[ $# -gt 0 ] || checks=(random saves pictures data memory kills window)
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}

failed=()
for check in "${checks[@]}"; do
  # The sanitisers would spoil what the others measure.
  case $check in random | saves | pictures) preset=asan ;; *) preset=release ;; esac
  cmake --preset $preset --log-level=WARNING >/dev/null
  cmake --build --preset $preset --target boleia-endure
  display=()
  [ "$check" != window ] || display=(env -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 1280x720x24')
  (cd build/$preset && "${display[@]}" ./boleia-endure --jobs "$jobs" "$check") || failed+=("$check")
done
[ ${#failed[@]} = 0 ] || { echo "Failed: ${failed[*]}"; exit 1; }
echo "All is well."
