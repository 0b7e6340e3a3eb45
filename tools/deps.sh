#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# --bench adds the command-line tools the placement benchmark compares with (the build and the tests
# never need them).
set -euo pipefail

# The fonts: fonts-dejavu-core draws the generated pictures' texts; the others are what the program's
# font list offers (the Debian package depends on the same).
packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libpugixml-dev libcurl4-openssl-dev libturbojpeg0-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core xvfb xauth
  fonts-liberation fonts-crosextra-carlito fonts-urw-base35 libfontconfig-dev
  python3-pyftpdlib python3-openssl openssl
  xdotool openbox x11-utils iproute2 util-linux
  libxcb-xtest0-dev
  lintian appstream
)
if [ "${1:-}" = "--bench" ]; then packages+=(libvips-tools imagemagick); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
