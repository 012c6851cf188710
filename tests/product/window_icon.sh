#!/usr/bin/env bash
# The window shows the game's icon: the X window carries _NET_WM_ICON, 64 × 64 (xprop draws it as
# "Icon (64 x 64):", or lists its numbers).
set -uo pipefail
game=$1
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 77; }
command -v xprop >/dev/null || { echo "no xprop"; exit 77; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/numbermerge-icon.XXXXXX")
printf 'wait 6\nquit\n' >"$tmp/stay.txt"
# As in the other windowed tests, no leak check: the GL driver, unloaded at exit, leaves unnamed leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$game" --data-dir "$tmp/data" --script "$tmp/stay.txt" \
  >"$tmp/out.txt" 2>&1 &
pid=$!
icon=""
for _ in $(seq 1 100); do
  # Other tests may have windows of the same title open on this display: ours is the one of our process.
  for id in $(xwininfo -root -tree 2>/dev/null | grep '"Number Merge"' | awk '{print $1}'); do
    if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
      icon=$(xprop -id "$id" _NET_WM_ICON 2>/dev/null | head -c 400)
    fi
  done
  case "$icon" in *"Icon (64 x 64)"* | *"= 64, 64,"*) break ;; esac
  sleep 0.1
done
wait "$pid"
status=$?
out=$(cat "$tmp/out.txt")
rm -rf "$tmp"
case "$icon" in *"Icon (64 x 64)"* | *"= 64, 64,"*) ;; *) echo "FAIL: the window's icon: '${icon}'"; exit 1 ;; esac
[ "$status" -eq 0 ] || { echo "FAIL: the windowed game ended with status $status: $out"; exit 1; }
echo "$icon"
