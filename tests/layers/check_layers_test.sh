#!/usr/bin/env bash
# scripts/check-layers on a small tree of its own: the clean tree passes; each planted use
# that the table does not allow fails and is named with its file and line.
set -uo pipefail
check=${1:?usage: check_layers_test.sh CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

table=$work/layers.txt
cat >"$table" <<'TABLE'
# a comment
platform:
dtl: platform
link: platform dtl
ui: link
ui/old_page.h: dtl
private: link/session_inside.h
TABLE

fresh_tree() {
  rm -rf "$work/src"
  mkdir -p "$work/src"/{platform,dtl,link,ui}
  echo '#include <vector>' >"$work/src/platform/clock.h"
  printf '#include "platform/clock.h"\n#include "asio/ip.hpp"\n' >"$work/src/dtl/library.h"
  printf '#include "dtl/library.h"\n#include "link/session.h"\n' >"$work/src/link/session.cpp"
  printf '#include "link/session_inside.h"\n' >"$work/src/link/frames.cpp"
  printf '#include "link/session.h"\n' >"$work/src/ui/page.cpp"
  printf '#include "dtl/library.h"\n' >"$work/src/ui/old_page.h"
}

failures=0
expect() {  # expect PASS|FAIL NAME [TEXT the output must hold]
  local want=$1 name=$2 text=${3-}
  local output rc
  output=$("$check" "$work/src" "$table" 2>&1)
  rc=$?
  if [ "$want" = PASS ] && [ $rc -ne 0 ]; then
    echo "FAILED $name: the check refused a clean tree:"; echo "$output"; failures=$((failures + 1))
  elif [ "$want" = FAIL ] && [ $rc -ne 1 ]; then
    echo "FAILED $name: the check let it through (exit $rc):"; echo "$output"; failures=$((failures + 1))
  elif [ -n "$text" ] && [[ $output != *"$text"* ]]; then
    echo "FAILED $name: the output does not say \"$text\":"; echo "$output"; failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

fresh_tree
expect PASS "the clean tree, a library's header, a file's own exception, a private header at home"

# case name | file planted | its text | what the report must say
while IFS='|' read -r name file text says; do
  fresh_tree
  mkdir -p "$(dirname "$work/src/$file")"
  printf '%b' "$text" >>"$work/src/$file"
  expect FAIL "$name" "$says"
done <<'CASES'
an upward use|dtl/library.cpp|#include "link/session.h"\n|dtl/library.cpp:1: dtl may not include link/
a use two layers down that the row leaves out|ui/page.h|\n#include "platform/clock.h"\n|ui/page.h:2: ui may not include platform/
a file's exception covers that file only|ui/new_page.h|#include "dtl/library.h"\n|ui/new_page.h:1: ui may not include dtl/
an indented include behind a blank|link/frames.h|#if 1\n  #  include "ui/page.h"\n#endif\n|link/frames.h:2: link may not include ui/
a header private to a folder it may use|ui/page.h|#include "link/session_inside.h"\n|ui/page.h:1: link/session_inside.h is private to link/
a folder without a row|sim/card.h|// the oracle\n|src/sim has no row
CASES
exit $((failures > 0))
