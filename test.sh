#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display or sound card.
# Usage: ./test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
preset=${1:-release}

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset" -DHENHOUSE_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
