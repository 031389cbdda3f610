#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and packaging the suite need.
# Only what is missing is installed, so a second run costs a few milliseconds.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-charts-dev qt6-svg-dev
    libcanberra-dev sound-theme-freedesktop libeigen3-dev sox
    libgtest-dev libbenchmark-dev libmuparser-dev
    clang clang-format libclang-rt-14-dev
    fonts-liberation fonts-comic-neue fonts-dejavu-core
    xvfb xdotool x11-utils xclip imagemagick libx11-dev libxdamage-dev libfontconfig-dev openbox desktop-file-utils
    cmark-gfm python3
    dpkg-dev file lintian appstream procps poppler-utils
    # The benchmarks' peer for the polynomial fit (bench/fit_peer.py), never used by the suite.
    python3-numpy
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
