#!/usr/bin/env bash
# Installs the Debian packages the game, its generators and its tests need; only what is
# missing, so running it again costs nothing. With --bench also what the benchmarks need.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libpng-dev libjpeg-dev libcairo2-dev
  libgtest-dev libbenchmark-dev
  # The window tests draw through SDL's offscreen display with Mesa's software GL.
  libegl-mesa0 libgl1-mesa-dri
)
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(xvfb xauth)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ "$(id -u)" -ne 0 ]]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
