#!/usr/bin/env bash
# Measures speed and memory on a virtual display. Takes about three minutes on an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset release -DHENHOUSE_TESTS=ON >&2
cmake --build --preset release --target henhouse_bench >&2
# The dummy driver mixes the sound in full, as a sound card's would.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1280x24" build/release/henhouse_bench
