#!/usr/bin/env bash
# The headless demo scripts/run plays without a display, exactly as it runs it, on the built game and
# for more than one seed: status 0 and its summary lines.
set -uo pipefail
game=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for seed in "" 2027; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$source_dir/scripts/demo" "$game" ${seed:+--seed "$seed"} 2>&1)
  status=$?
  echo "$out"
  if [ "$status" -ne 0 ]; then
    echo "FAIL: the demo (seed ${seed:-1}) ended with status $status"
    exit 1
  fi
  for line in '^Played: 球球模式 \(ball mode\), 12 drops, [0-9]+ merges; 经典模式 \(classic\), best tile [0-9]+\.$' \
              '^Save afterwards: gold [0-9]+, level [0-9]+, grade [0-9]+, experience [0-9]+, highest piece level [0-9]+' \
              '^Run it with a display'; do
    if ! grep -Eq "$line" <<<"$out"; then
      echo "FAIL: the demo (seed ${seed:-1}) printed no line matching: $line"
      exit 1
    fi
  done
done
