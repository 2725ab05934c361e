#!/usr/bin/env bash
# scripts/shift-watch over 47 seconds (a silent card, then a dropped connection): the faults it
# injects are all found in the recording, and its check fails, naming why, on a schedule or a
# capture that does not match.
# Usage: shift_watch_test.sh SHIFT-WATCH VESMER-CLI VESMER-SIM
set -uo pipefail
shift_watch=$(realpath "$1")
export VESMER_CLI=$(realpath "$2") VESMER_SIM=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

if ! "$shift_watch" 0.013 "$work/shift" --seed 7 --gap 11-11 --length 5-5 >"$work/out" 2>&1 ||
   ! grep -q "every injected outage is in the recording" "$work/out"; then
  echo "FAIL the shift itself"; cat "$work/out"; exit 1
fi
grep -q "^drop$" <(cut -d, -f2 "$work/shift/schedule.csv") ||
  { echo "FAIL the shift injected too few faults"; cat "$work/shift/schedule.csv"; exit 1; }

# spoil NAME PATTERN COMMAND: the check of a copy spoiled by COMMAND (run in the copy) fails
# and says PATTERN.
spoil() {
  local name=$1 pattern=$2 command=$3
  rm -rf "$work/copy" && cp -r "$work/shift" "$work/copy"
  (cd "$work/copy" && eval "$command")
  if "$shift_watch" --check "$work/copy" >"$work/out" 2>&1 || ! grep -Eq -- "$pattern" "$work/out"; then
    echo "FAIL $name"; cat "$work/out"; failures=$((failures + 1))
  fi
}
spoil "an outage not injected" "outage at .* matches no injected fault" \
  "sed -i '/^[^,]*,silent,/d' schedule.csv"
spoil "an injected outage not recorded" "drop at .*: 0 outages recorded, one expected" \
  "sed -i 's/,drop,0,no,/,drop,0,yes,/' schedule.csv"
spoil "a capture cut short" "tshark cannot read .*failure.pcapng" \
  "truncate -s 40 \"\$(ls rec/*.pcapng | head -1)\""
[ "$failures" -eq 0 ] && echo "shift-watch checks pass"
