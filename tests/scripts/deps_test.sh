#!/usr/bin/env bash
# Runs scripts/deps.sh on small package lists with stand-ins for dpkg-query, apt-get, id and
# sudo, on a PATH that holds nothing else, so the machine's own sudo or root cannot leak in.
# Usage: deps_test.sh path/to/deps.sh
set -uo pipefail
deps="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/scripts/packages.d" "$work/bin"
cp "$deps" "$work/scripts/deps.sh"
printf '# base\npkg-a\npkg-b   # trailing comment\n\n' >"$work/scripts/packages.d/base.txt"
printf 'pkg-font\n' >"$work/scripts/packages.d/fonts.txt"
printf 'pkg-bench\n' >"$work/scripts/packages.d/bench.txt"
printf 'pkg-shot\n' >"$work/scripts/packages.d/screenshots.txt"

for tool in basename cat dirname env grep sed sort; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
# A package counts as installed unless it is named in $MISSING.
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
package="${!#}"
[[ " $MISSING " == *" $package "* ]] && exit 1
printf 'install ok installed'
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$LOG"
STUB
cat >"$work/sudo" <<'STUB'
#!/bin/bash
echo "sudo" >>"$LOG"
[[ -n "${SUDO_FAILS:-}" ]] && exit 1
exec "$@"
STUB
chmod +x "$work/bin/"* "$work/sudo"

failures=0
fail() {
  echo "FAIL [$case]: $*"
  failures=$((failures + 1))
}

# case | uid | sudo (none/works/fails) | missing | arguments | status | a whole line of the calls, or
# "none" for no apt-get at all | a text on stderr
install="apt-get -o DPkg::Lock::Timeout=600 install -y -qq"
cases=(
  "all installed|1000|none|||0|none|"
  "root installs directly|0|none|pkg-b pkg-font||0|$install pkg-b pkg-font|"
  "user with sudo installs through it|1000|works|pkg-a||0|sudo|"
  "user without sudo is told what to do|1000|none|pkg-a pkg-font||1|none|su -c 'apt-get update && apt-get install -y pkg-a pkg-font'"
  "failing sudo is explained|1000|fails|pkg-a||1|none|Could not install: pkg-a"
  "tool lists are not read unasked|0|none|pkg-bench pkg-shot||0|none|"
  "--bench adds the bench list|0|none|pkg-bench pkg-shot|--bench|0|$install pkg-bench|"
  "--screenshots adds its list|1000|none|pkg-bench pkg-shot|--screenshots|1|none|apt-get install -y pkg-shot'"
  "unknown option|0|none||--all|2|none|usage:"
)
for row in "${cases[@]}"; do
  IFS='|' read -r case uid sudo missing args status calls err_line <<<"$row"
  rm -f "$work/bin/sudo" "$work/log"
  touch "$work/log"
  [[ "$sudo" != none ]] && cp "$work/sudo" "$work/bin/sudo"
  sudo_fails=""
  [[ "$sudo" == fails ]] && sudo_fails=1
  # shellcheck disable=SC2086  # the arguments are split on purpose
  env -i PATH="$work/bin" LOG="$work/log" MISSING="$missing" FAKE_UID="$uid" SUDO_FAILS="$sudo_fails" \
    "$BASH" "$work/scripts/deps.sh" $args >"$work/out" 2>"$work/err"
  got=$?
  [[ "$got" == "$status" ]] || fail "status $got, expected $status; stderr: $(cat "$work/err")"
  if [[ "$calls" == none ]]; then
    ! grep -q apt-get "$work/log" || fail "apt-get ran: $(cat "$work/log")"
  else
    grep -q -x -F -- "$calls" "$work/log" || fail "no '$calls' in the calls: $(cat "$work/log")"
  fi
  if [[ "$uid" == 0 ]]; then
    ! grep -q sudo "$work/log" || fail "root went through sudo"
  fi
  if [[ -n "$err_line" ]]; then
    grep -q -F -- "$err_line" "$work/err" || fail "no '$err_line' in: $(cat "$work/err")"
  fi
done

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "${#cases[@]} passed, 0 failed"
