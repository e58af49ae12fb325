#!/usr/bin/env bash
# Tests scripts/check-includes.sh on small fake source trees built in a temporary folder.
# Usage: test_check_includes.sh PATH/TO/check-includes.sh
set -uo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $(basename "$0") PATH/TO/check-includes.sh" >&2
  exit 2
fi
# Absolute, for the runs from other folders below.
checker="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

failures=0
checks=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_equal WHAT EXPECTED ACTUAL
expect_equal() {
  checks=$((checks + 1))
  if [ "$2" != "$3" ]; then
    fail "$1"
    echo "  expected: $(printf '%q' "$2")" >&2
    echo "  actual:   $(printf '%q' "$3")" >&2
  fi
}

# run_checker ARGS...: sets status, out (stdout) and err (stderr)
run_checker() {
  out=$(bash "$checker" "$@" 2>"$tmp/stderr")
  status=$?
  err=$(cat "$tmp/stderr")
}

all_layers=(model formats calc shell widgets dialogs mainwindow app cli uninstall)

# new_tree ROOT: an empty tree holding every layer folder
new_tree() {
  local layer
  for layer in "${all_layers[@]}"; do
    mkdir -p "$1/$layer"
  done
}

# put_line ROOT FILE LINE TEXT: writes FILE with TEXT on line LINE, filler lines above it
put_line() {
  local path=$1/$2 i
  mkdir -p "$(dirname "$path")"
  : >"$path"
  for ((i = 1; i < $3; i++)); do
    echo "// line $i" >>"$path"
  done
  printf '%s\n' "$4" >>"$path"
  echo "void f();" >>"$path"
}

# The cases: expected verdict | file below the root | line | text of that line.
# A "bad" row is reported as FILE:LINE naming the two layers; an "ok" row is never reported.
cr=$'\r'
cases=(
  'ok|mainwindow/main_window.cpp|3|#include "widgets/pick_list.h"'
  'ok|mainwindow/speed_chart.h|2|#include "mainwindow/main_window.h"'
  'ok|widgets/pick_list.cpp|4|#include "widgets/pick_list.h"'
  'ok|widgets/pick_list.h|3|#include <QWidget>'
  'ok|model/model.h|2|#include <mainwindow/y.h>'
  'ok|dialogs/x.cpp|1|#include "x.h"'
  'ok|calc/plan.cpp|5|#include "model/model.h"'
  'ok|shell/settings.cpp|2|#include "third_party/json.h"'
  'ok|formats/data_file.cpp|3|// #include "mainwindow/y.h"'
  'ok|cli/main.cpp|2|#include "app/version.h"'
  'ok|app/main.cpp|4|#  include "uninstall/remove.h"'
  'ok|uninstall/main.cpp|2|#include "cli/options.h"'
  'ok|dialogs/notes.txt|2|#include "mainwindow/y.h"'
  'ok|other/tool.cpp|2|#include "mainwindow/y.h"'
  'bad|dialogs/x.h|5|#include "mainwindow/y.h"'
  'bad|calc/a.cpp|7|#include "shell/b.h"'
  'bad|model/deep/er/m.hpp|3|  #   include   "formats/n.h"'
  'bad|widgets/w.cpp|2|#include "dialogs/file_dialog.h" // for the file picker'
  "bad|shell/crlf.cpp|2|#include \"widgets/spin_button.h\"$cr"
  'bad|mainwindow/m.cpp|6|#include "cli/options.h"'
  'bad|formats/f.h|1|#include "uninstall/u.h"'
)

# expected_line ROOT FILE LINE TEXT: the report line for a bad case
expected_line() {
  local from=${2%%/*} target=${4#*\"}
  local to=${target%%/*}
  echo "$1/$2:$3: includes $to/ from $from/ ($to is above $from)"
}

# --- Each case alone in a tree of its own --------------------------------------------------
n=0
for row in "${cases[@]}"; do
  IFS='|' read -r verdict file line text <<<"$row"
  n=$((n + 1))
  root="$tmp/case $n/src"
  new_tree "$root"
  put_line "$root" "$file" "$line" "$text"
  run_checker "$root"
  if [ "$verdict" = ok ]; then
    expect_equal "case $n ($file) exit status" 0 "$status"
    expect_equal "case $n ($file) output" "check-includes: OK" "$out"
  else
    expect_equal "case $n ($file) exit status" 1 "$status"
    expect_equal "case $n ($file) output" "$(expected_line "$root" "$file" "$line" "$text")" "$out"
  fi
done

# --- A clean tree passes, then the wrong includes added to it fail -------------------------
root="$tmp/whole/src"
new_tree "$root"
expected=()
for row in "${cases[@]}"; do
  IFS='|' read -r verdict file line text <<<"$row"
  if [ "$verdict" = ok ]; then
    put_line "$root" "$file" "$line" "$text"
  fi
done
run_checker "$root"
expect_equal "clean tree exit status" 0 "$status"
expect_equal "clean tree output" "check-includes: OK" "$out"

for row in "${cases[@]}"; do
  IFS='|' read -r verdict file line text <<<"$row"
  if [ "$verdict" = bad ]; then
    put_line "$root" "$file" "$line" "$text"
    expected+=("$(expected_line "$root" "$file" "$line" "$text")")
  fi
done
run_checker "$root"
expect_equal "broken tree exit status" 1 "$status"
expect_equal "broken tree report" \
  "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" "$(printf '%s\n' "$out" | LC_ALL=C sort)"
expect_equal "broken tree count" "check-includes: ${#expected[@]} include(s) break the layering of $root" "$err"
expect_equal "dialogs/x.h named with its line" \
  "$root/dialogs/x.h:5: includes mainwindow/ from dialogs/ (mainwindow is above dialogs)" \
  "$(grep -F "/dialogs/x.h:" <<<"$out")"
expect_equal "calc/a.cpp named with its line" \
  "$root/calc/a.cpp:7: includes shell/ from calc/ (shell is above calc)" \
  "$(grep -F "/calc/a.cpp:" <<<"$out")"

# A trailing slash on the root does not change the printed paths.
run_checker "$root/"
expect_equal "trailing slash exit status" 1 "$status"
expect_equal "trailing slash report" "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" \
  "$(printf '%s\n' "$out" | LC_ALL=C sort)"

# A relative root prints relative paths.
out=$(cd "$tmp/whole" && bash "$checker" src 2>/dev/null)
status=$?
expect_equal "relative root exit status" 1 "$status"
expect_equal "relative root path" \
  "src/calc/a.cpp:7: includes shell/ from calc/ (shell is above calc)" \
  "$(grep -F "/a.cpp:" <<<"$out")"

# --- Without an argument the checker reads the src/ next to its own folder ----------------
repo="$tmp/repo"
mkdir -p "$repo/scripts"
cp "$checker" "$repo/scripts/check-includes.sh"
new_tree "$repo/src"
put_line "$repo/src" widgets/pick_list.cpp 2 '#include "model/model.h"'
out=$(cd "$tmp" && bash "$repo/scripts/check-includes.sh" 2>/dev/null)
status=$?
expect_equal "default root, clean, exit status" 0 "$status"
put_line "$repo/src" shell/s.cpp 4 '#include "mainwindow/main_window.h"'
out=$(cd "$tmp" && bash "$repo/scripts/check-includes.sh" 2>/dev/null)
status=$?
expect_equal "default root, broken, exit status" 1 "$status"
expect_equal "default root, broken, report" \
  "$(cd "$repo" && pwd)/src/shell/s.cpp:4: includes mainwindow/ from shell/ (mainwindow is above shell)" "$out"

# --- Usage errors --------------------------------------------------------------------------
run_checker "$tmp/missing"
expect_equal "missing root exit status" 2 "$status"
expect_equal "missing root says so" 1 "$(grep -c "no such folder" <<<"$err")"

mkdir -p "$tmp/not-a-src/docs"
run_checker "$tmp/not-a-src"
expect_equal "root without layer folders exit status" 2 "$status"

run_checker "$tmp/whole/src" "$tmp/whole/src"
expect_equal "two roots exit status" 2 "$status"

if [ "$failures" -ne 0 ]; then
  echo "$failures of $checks checks failed" >&2
  exit 1
fi
echo "all $checks checks passed"
