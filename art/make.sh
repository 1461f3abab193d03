#!/usr/bin/env bash
# Remakes every picture and sound in assets/, and first installs the tools that this needs.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/packages.sh

ensure_packages python3 python3-pil python3-fonttools librsvg2-bin optipng fonts-cherrybomb \
    python3-numpy lame

# Debian's own interpreter, because it is the one that sees the packages above.
/usr/bin/python3 -B art/pictures/make_pictures.py
/usr/bin/python3 -B art/sounds/make_sounds.py
