#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

ensure_packages "${GAME_PACKAGES[@]}"
cmake --preset release >&2
cmake --build --preset release --target henhouse >&2
exec build/release/henhouse
