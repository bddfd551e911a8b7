#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running the program need.
# Idempotent: it asks apt only for what is missing and says nothing when all is there.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config python3 clang libclang-rt-14-dev lld
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # engine
  libgmp-dev libmpfr-dev libpcre2-dev libicu-dev rapidjson-dev
  # desktop
  libsdl2-dev libimgui-dev libstb-dev librsvg2-dev libcairo2-dev libfontconfig-dev
  libpng-dev libgl-dev libgl1-mesa-dri libegl1 libglx-mesa0
  fonts-dejavu-core fonts-dejavu-extra
  # window tests
  xvfb xauth xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-eng xclip gdb libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
