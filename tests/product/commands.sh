#!/usr/bin/env bash
# The README's first commands are scripts/run and scripts/test, and what scripts/test runs is there:
# every script it calls exists and parses, every preset it names is defined. (Running scripts/test
# from a test would test the test itself.)
set -uo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "FAIL: $*"; exit 1; }
first=$(grep -m1 -n '^```sh' README.md | cut -d: -f1)
[ -n "$first" ] || fail "README has no command block"
commands=$(sed -n "$((first + 1)),$((first + 2))p" README.md | awk '{print $1}' | tr '\n' ' ')
[ "$commands" = "scripts/run scripts/test " ] || fail "README's first commands are '$commands'"
# Nothing but the title and a paragraph before them.
[ "$(head -n "$first" README.md | grep -c '^## ')" -eq 0 ] || fail "README has sections before its commands"
for s in scripts/run scripts/test scripts/demo scripts/package scripts/setup scripts/setup-web; do
  [ -x "$s" ] || fail "$s is not an executable script"
  bash -n "$s" || fail "$s does not parse"
done
for called in $(grep -o 'scripts/[a-z-]*' scripts/test scripts/run | cut -d: -f2 | sort -u); do
  [ -x "$called" ] || fail "scripts/test or scripts/run calls $called, which is not there"
done
for preset in $(grep -o -- '--preset [a-z]*' scripts/test scripts/run scripts/package | awk '{print $2}' | sort -u); do
  grep -q "\"name\": \"$preset\"" CMakePresets.json || fail "preset $preset is not in CMakePresets.json"
done
echo "README commands and scripts/test's steps are in place"
