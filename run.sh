#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game: ./run.sh --help
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
  cd "$root"
  scripts/setup.sh
  cmake --preset release --log-level=WARNING
  cmake --build --preset release --target boleia boleia-play
) >&2
exec "$root/build/release/boleia" "$@"
