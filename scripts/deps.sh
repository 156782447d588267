#!/usr/bin/env bash
# Installs the Debian packages the game, its generators and its tests need; only what is
# missing, so running it again costs nothing. Each subsystem lists its packages in
# packages.d/*.txt; bench.txt is only read with --bench.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

lists=()
for list in "$here"/packages.d/*.txt; do
  [[ "$(basename "$list")" == "bench.txt" && "${1:-}" != "--bench" ]] && continue
  lists+=("$list")
done
mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "${lists[@]}" | grep -v '^$' | sort -u)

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
# Waits for another package manager instead of failing on its lock.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}" >/dev/null
