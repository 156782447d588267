#!/usr/bin/env bash
# The game as a player installs it: the build installed into a temporary prefix, the build
# tree out of reach, and the first-start walk played from the prefix's bin/ on the data in
# its share/.
#   installed.sh BUILD_DIR WALKS_DIR
set -euo pipefail
build=$1 walks=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
game=$prefix/bin/verdalune
[ ! -e "$prefix/bin/Levels" ] && [ -d "$prefix/share/verdalune/Levels" ] ||
  { echo "FAIL: the data is not where an installed game looks for it"; exit 1; }
# The walk's own checks: scenes, and the save files byte by byte.
bash "$walks/first_start.sh" "$game" "$walks"
