#!/usr/bin/env bash
# Installs the Debian packages the game, its generators and its tests need; only what is
# missing, so running it again costs nothing. Each subsystem lists its packages in
# packages.d/*.txt. The lists of the developer's tools are read only when asked for:
# bench.txt with --bench, screenshots.txt with --screenshots.
# As root it installs directly, otherwise through sudo; a user with neither is told which
# packages are missing and the command that installs them, and the script stops.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool_lists=(bench screenshots)

wanted=()
for arg in "$@"; do
  case "$arg" in
    --bench | --screenshots) wanted+=("${arg#--}") ;;
    *)
      echo "usage: $0 [--bench] [--screenshots]" >&2
      exit 2
      ;;
  esac
done

lists=()
for list in "$here"/packages.d/*.txt; do
  name="$(basename "$list" .txt)"
  if [[ " ${tool_lists[*]} " == *" $name "* && " ${wanted[*]-} " != *" $name "* ]]; then
    continue
  fi
  lists+=("$list")
done
mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "${lists[@]}" | grep -v '^$' | sort -u)

if ! command -v dpkg-query >/dev/null; then
  echo "$0: this set-up is for Debian; install these packages with your system's tools:" >&2
  echo "  ${packages[*]}" >&2
  exit 1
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

# Waits for another package manager instead of failing on its lock.
apt=(apt-get -o DPkg::Lock::Timeout=600)
as_root=()
if [[ "$(id -u)" -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    {
      echo "Missing Debian packages: ${missing[*]}"
      echo "This user cannot install them (not root, and there is no sudo). Install them as root with:"
      echo "  su -c 'apt-get update && apt-get install -y ${missing[*]}'"
      echo "and run this command again."
    } >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
if ! { "${as_root[@]}" "${apt[@]}" update -qq &&
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}" >/dev/null; }; then
  {
    echo "Could not install: ${missing[*]}"
    echo "Install them as root with:"
    echo "  su -c 'apt-get update && apt-get install -y ${missing[*]}'"
  } >&2
  exit 1
fi
