#!/usr/bin/env bash
# Prints the figures of docs/performance.md; run it on an otherwise idle machine.
# `scripts/measure.sh build` times a clean build without ccache, and the tests, instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

now() { date +%s%3N; }

measure_build() {
  local TIMEFORMAT='%0R s (%0U s of processor time)'
  export CCACHE_DISABLE=1
  cmake --preset release -B "$scratch" --log-level=WARNING >/dev/null
  printf 'clean build: '
  time cmake --build "$scratch" >/dev/null
  printf 'tests: '
  time ctest --test-dir "$scratch" --parallel "$(nproc)" >/dev/null
}

# Sends commands to the scripted player and waits for each answer.
ask() {
  for command in "$@"; do
    echo "$command" >&"${player[1]}"
    read -r answer <&"${player[0]}"
    [[ $answer == *'"ok":true'* ]] || { echo "$command: $answer" >&2 && exit 1; }
  done
}

# Each time runs to the end of the scene's first drawn frames.
measure_loading() {
  local start menu
  start=$(now)
  coproc player { exec build/release/boleia-play 2>/dev/null; }
  local pid=$!
  ask 'bench 0'
  menu=$(now)
  ask 'scene drive-2' 'bench 0'
  printf '%s: menu %d ms, driving scene %d ms' "$1" $((menu - start)) $(($(now) - menu))
  ask 'tap NovaAlvorada' 'bench 5 SiteEmpresaMarimba'
  awk '/VmHWM/ { printf ", at most %d MiB\n", $2 / 1024 }' "/proc/$pid/status"
  exec {player[1]}>&-
  wait "$pid"
}

measure_game() {
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release --target boleia-play boleia-bench >/dev/null
  export MESA_SHADER_CACHE_DIR=$scratch
  measure_loading 'first launch, compiling shaders'
  measure_loading 'later launches'
  build/release/boleia-bench --benchmark_filter=Town --benchmark_counters_tabular=true 2>/dev/null
}

"measure_${1:-game}"
