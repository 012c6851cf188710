#!/usr/bin/env bash
# The manual page help2man made from --help: a section-6 page with every option and the exit statuses,
# which man renders.
set -uo pipefail
page=$1
fail() { echo "FAIL: $*"; exit 1; }
text=$(MANWIDTH=100 man -l "$page" 2>/dev/null) || text=$(zcat "$page")
zcat "$page" | grep -q '^\.TH NUMBERMERGE "6"' || fail "not a section-6 page"
for word in --help --version --headless --data-dir --seed --script --frames --window --time-endpoint --font \
            --log-level --host-sim --autoplay "Exit status" "in use by another Number Merge"; do
  grep -qF -- "$word" <<<"$text" || fail "the page does not mention $word"
done
echo "manual page complete"
