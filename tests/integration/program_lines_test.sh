#!/usr/bin/env bash
# The three programs' command-line manners, run as a user runs them: --version and --help
# print and exit (the desktop tool without a display, as it refuses an unknown page), and a line not understood exits 2
# with the reason. Usage: program_lines_test.sh VERSION VESMER-CLI VESMER-SIM [VESMER]
set -uo pipefail
version=$1 cli=$(realpath "$2") sim=$(realpath "$3") desktop=${4:+$(realpath "$4")}
failures=0
passes=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME CODE STDOUT-PATTERN STDERR-PATTERN COMMAND...: grep -E patterns, empty: anything
expect() {
  local name=$1 code=$2 out_pattern=$3 err_pattern=$4
  shift 4
  local status=0
  (cd "$work" && timeout 20 "$@") >"$work/out" 2>"$work/err" </dev/null || status=$?
  if [ "$status" -ne "$code" ] ||
     { [ -n "$out_pattern" ] && ! grep -Eq -- "$out_pattern" "$work/out"; } ||
     { [ -n "$err_pattern" ] && ! grep -Eq -- "$err_pattern" "$work/err"; }; then
    echo "FAIL $name: exit $status (expected $code)"
    sed 's/^/  out: /' "$work/out" | head -5
    sed 's/^/  err: /' "$work/err" | head -5
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
}

# No display and no settings of this machine.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM VESMER_CONFIG_DIR="$work")

expect "vesmer-cli --version" 0 "^vesmer-cli $version\$" "" "$cli" --version
expect "vesmer-cli --help" 0 "^Usage: vesmer-cli" "" "$cli" --help
expect "vesmer-cli bad option" 2 "" "^vesmer-cli: unknown option --bogus" "$cli" --bogus
expect "vesmer-sim --version" 0 "^vesmer-sim $version\$" "" "$sim" --version
expect "vesmer-sim --help" 0 "^Usage: vesmer-sim" "" "$sim" --help
expect "vesmer-sim bad option" 2 "" "unknown option \"--bogus\"" "$sim" --bogus
if [ -n "$desktop" ]; then
  expect "vesmer --version without a display" 0 "^vesmer $version\$" "" \
    "${no_display[@]}" "$desktop" --version
  expect "vesmer --help without a display" 0 "^Usage: vesmer" "" \
    "${no_display[@]}" "$desktop" --help
  expect "vesmer unknown page without a display" 2 "" \
    "^vesmer: there is no page named Nowhere; the pages are IntroSheet, .*CommSheet" \
    "${no_display[@]}" "$desktop" --page Nowhere
  expect "vesmer bad option" 2 "" "^vesmer: unknown option --bogus" \
    env VESMER_CONFIG_DIR="$work" QT_QPA_PLATFORM=offscreen "$desktop" --bogus
fi
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
