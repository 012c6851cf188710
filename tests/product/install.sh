#!/usr/bin/env bash
# cmake --install into a temporary prefix: the layout a desktop expects, and the installed game, moved
# elsewhere, run from another folder, headless: status 0, a silent terminal, its own copy of the tables.
set -uo pipefail
build=$1
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/numbermerge-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; fail "cmake --install"; }
for f in bin/numbermerge lib/numbermerge/libqzgame.so share/numbermerge/config/LevelInfo.json \
         share/applications/numbermerge.desktop share/man/man6/numbermerge.6.gz \
         share/doc/numbermerge/copyright; do
  [ -e "$tmp/prefix/$f" ] || fail "$f was not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
  png="$tmp/prefix/share/icons/hicolor/${size}x${size}/apps/numbermerge.png"
  [ -e "$png" ] || fail "no ${size}px icon"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "the ${size}px icon is $(file -b "$png")"
done
# Moved after installing: the game still finds its assets and its SDK library beside itself.
mv "$tmp/prefix" "$tmp/moved"
mkdir "$tmp/elsewhere"
run() { (cd "$tmp/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u NM_ASSETS "$tmp/moved/bin/numbermerge" \
          --headless --frames 60 --data-dir "$tmp/data") >"$tmp/out.txt" 2>&1; }
run || fail "the installed game ended with status $?: $(cat "$tmp/out.txt")"
[ -s "$tmp/out.txt" ] && fail "a normal start printed: $(cat "$tmp/out.txt")"
grep -q "native library" "$tmp/data/logs/numbermerge.log" && fail "the installed SDK library was not found"
# Its tables are the installed ones, not the source tree's: without one it says so.
rm "$tmp/moved/share/numbermerge/config/LevelInfo.json"
run
status=$?
[ "$status" -eq 1 ] || fail "without its installed LevelInfo the game ended with $status"
grep -q "LevelInfo" "$tmp/out.txt" || fail "without its installed LevelInfo the game said: $(cat "$tmp/out.txt")"
echo "installed, moved, ran from another folder; it reads its own installed tables"
