#!/usr/bin/env bash
# doc/manual/make_html.py on chapters of its own: anchors become ids with a table of contents,
# designed texts keep their straight quotes, and each fault that would leave the program
# opening the manual nowhere stops the build, named.
set -uo pipefail
python=${1:?usage: make_html_test.sh PYTHON MAKE_HTML CMARK}
make_html=${2:?}
cmark=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
expect() {  # expect PASS|FAIL NAME TEXT CHAPTER...: TEXT is in the page, or in the refusal
  local want=$1 name=$2 text=$3
  shift 3
  local output rc
  output=$("$python" "$make_html" "$cmark" "$work/out.html" "$@" 2>&1)
  rc=$?
  [ $rc -eq 0 ] && output=$(cat "$work/out.html")
  if [ "$want" = PASS ] && [ $rc -ne 0 ]; then
    echo "FAILED $name: refused (exit $rc): $output"; failures=$((failures + 1))
  elif [ "$want" = FAIL ] && [ $rc -eq 0 ]; then
    echo "FAILED $name: let through"; failures=$((failures + 1))
  elif [[ $output != *"$text"* ]]; then
    echo "FAILED $name: does not hold \"$text\":"; echo "$output"; failures=$((failures + 1))
  fi
  rm -f "$work/out.html"
}

chapter() {  # chapter NAME TEXT: a file of that text
  printf '%s\n' "$2" >"$work/$1.md"
  echo "$work/$1.md"
}

title=$(chapter title '# Manual')
good=$(chapter good $'## Live Weight {#live-weight}\n\nShows "Communication Failure!" -- see [below](#retry).\n\n### Retry {#retry}\n\nText.')
expect PASS "section id" '<h2 id="live-weight">Live Weight</h2>' "$title" "$good"
expect PASS "sub-section id" '<h3 id="retry">Retry</h3>' "$title" "$good"
expect PASS "contents" '<li><a href="#live-weight">Live Weight</a>' "$title" "$good"
expect PASS "straight quotes and dashes" '&quot;Communication Failure!&quot; -- see' "$title" "$good"
expect PASS "page title" '<title>Manual</title>' "$title" "$good"

bare=$(chapter bare $'## Parameters\n\nText.')
expect FAIL "heading without anchor" 'the heading "Parameters" names no anchor' "$title" "$bare"
expect FAIL "anchor twice" 'the anchor #live-weight is given twice' "$title" "$good" "$good"
dangling=$(chapter dangling $'## Setpoint {#setpoint}\n\nSee [Calibrate](#calibrate).')
expect FAIL "link to no anchor" 'a link goes to #calibrate, which no heading names' "$title" "$dangling"
expect FAIL "no title" 'has no title' "$good"

exit $((failures > 0))
