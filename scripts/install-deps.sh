#!/usr/bin/env bash
# Installs the Debian packages that one or more roles need:
#   run      building and running the two programs (./run.sh)
#   test     building and running every test (./test.sh): run, plus the scanners, exiftool,
#            ImageMagick and libheif's tools that make and judge the fixtures, ccache, and
#            Slurm with munge for the test that runs a job array on this machine, and Python's
#            YAML and JSON-schema modules for the offline check of the cluster files; man, zsh and
#            fish to check the generated manual page and completions
#   bench    the benchmarks: test, plus the peer tools they time and Xvfb for screenshots
#   package  making the Debian package (./package.sh): run, plus the packaging tools
# With no role, run. Idempotent: when everything is present it only checks and returns.
set -euo pipefail

RUN=(
  build-essential cmake pkg-config mold
  qt6-base-dev qt6-image-formats-plugins libqt6opengl6-dev
  libturbojpeg0-dev libjpeg62-turbo-dev libexiv2-dev zlib1g-dev libpng-dev libqrencode-dev
  libtiff-dev liblcms2-dev libwebp-dev libheif-dev libraw-dev
  gettext fonts-dejavu-core fontconfig qt6-translations-l10n
)
TEST=(
  "${RUN[@]}" ccache
  libgtest-dev libzxing-dev libzbar-dev zbar-tools libdmtx-dev
  libimage-exiftool-perl imagemagick libheif-examples
  desktop-file-utils appstream file man-db groff-base zsh fish
  slurm-wlm munge python3-yaml python3-jsonschema
)
BENCH=(
  "${TEST[@]}" libbenchmark-dev
  graphicsmagick libvips-tools bc time
  xvfb xauth
)
PACKAGE=("${RUN[@]}" dpkg-dev file desktop-file-utils appstream)

packages=()
for role in "${@:-run}"; do
  case $role in
    run) packages+=("${RUN[@]}") ;;
    test) packages+=("${TEST[@]}") ;;
    bench) packages+=("${BENCH[@]}") ;;
    package) packages+=("${PACKAGE[@]}") ;;
    *) echo "install-deps.sh: unknown role \"$role\" (run, test, bench, package)" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
