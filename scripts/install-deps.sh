#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Tessella needs.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-image-formats-plugins libqt6opengl6-dev
  libturbojpeg0-dev libjpeg62-turbo-dev libexiv2-dev zlib1g-dev libpng-dev libqrencode-dev
  gettext fonts-dejavu-core fontconfig
  libgtest-dev
  libzxing-dev libzbar-dev zbar-tools libdmtx-dev
  libimage-exiftool-perl
  libbenchmark-dev
  libtiff-dev
  liblcms2-dev
  libwebp-dev libheif-dev libheif-examples libraw-dev
  imagemagick graphicsmagick libvips-tools bc time
  xvfb xauth
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
