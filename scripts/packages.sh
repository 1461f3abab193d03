# shellcheck shell=bash
# The Debian packages that the project needs, and a way to get them. Sourced by the other scripts.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libbox2d-dev libfontconfig-dev fonts-roboto-unhinted xdg-utils
)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool python3 python3-pil)
LINT_PACKAGES=(clang-format clang-tidy git)

# Installs those of the named packages that are missing. With none missing, apt is not run.
ensure_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -x installed >/dev/null || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}
