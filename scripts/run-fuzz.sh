#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on a seed corpus of the sample and test files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

run_target() {
  local target=$1
  shift
  local corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  cp "$@" "$corpus"/ 2>/dev/null || true
  set +e
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="build/fuzz/$target-" "$corpus" \
    >"build/fuzz/$target.log" 2>&1
  local status=$?
  set -e
  tail -n 3 "build/fuzz/$target.log"
  if [ "$status" -ne 0 ]; then
    echo "$target found a fault (exit $status); see build/fuzz/$target.log"
    exit "$status"
  fi
  echo "$target: no crash, hang or sanitizer report in ${seconds}s"
}

run_target fuzz_machine_file data/LIST/*.RAT tests/data/*.RAT
run_target fuzz_data_file tests/data/*.zo4 data/LIST/*.CMB
run_target fuzz_logger_csv tests/data/logs/*.csv
