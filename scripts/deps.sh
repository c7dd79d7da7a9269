# Installs the Debian packages the build needs when they are missing.
# Sourced by run.sh and test.sh.
YAGI_PACKAGES=(
    cmake g++ ninja-build pkg-config
    libcli11-dev nlohmann-json3-dev libncurses-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libpng-dev zlib1g-dev console-setup-linux libsdl2-dev
    xvfb xdotool
    tmux
    groff-base
    clang-tidy
    nec2c
    libnlopt-dev libsleef-dev
)

yagi_install_missing() {
    local missing=()
    local p
    for p in "${YAGI_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}" >&2
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get install -y "${missing[@]}" || {
        $sudo apt-get update && $sudo apt-get install -y "${missing[@]}"
    }
}
