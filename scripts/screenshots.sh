#!/usr/bin/env bash
# Makes the README's pictures again, by playing scripts/screenshots.play.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
cd "$root"
scripts/setup.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target boleia-play
mkdir -p docs/pictures
build/release/boleia-play --size 1280x720 --seed 1 scripts/screenshots.play >/dev/null
pngquant --force --speed 1 --strip --ext .png docs/pictures/*.png
