#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, when any is missing.
set -eu
packages=(g++ make cmake ninja-build pkg-config qt6-base-dev libgl-dev libmspack-dev
          libgtest-dev libgmock-dev libbenchmark-dev mscompress poppler-utils
          xvfb xauth fonts-dejavu-core libcli11-dev nlohmann-json3-dev libcsv-dev
          librsvg2-bin desktop-file-utils appstream libxml2-utils shared-mime-info man-db
          dpkg-dev lintian xdg-utils libfile-mimeinfo-perl xdotool
          clang libclang-rt-14-dev python3 time libsword-dev sword-text-kjv sword-text-web)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
