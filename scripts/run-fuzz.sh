#!/usr/bin/env bash
# Fuzzes the readers for a bounded time each, one target after the other:
#
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]     30 seconds, every target, by default
#
# A target starts from its corpus (build/fuzz/corpus/<target>, kept between runs), its seeds
# (fuzz/seeds/<target> and the sample files below), its regression inputs
# (fuzz/regressions/<target>, each of them run first) and the keywords of its format
# (fuzz/dict/<target>.dict). After each target its figures are printed and added to the table
# build/fuzz/report.txt; its whole output is in build/fuzz/logs/<target>.log.
#
# Exits non-zero when a target found a crash, a hang, an input that took nearly as long, or a
# sanitizer report; the input is left as build/fuzz/<target>-crash-<hash> (or -timeout-,
# -slow-unit-, -leak-, -oom-).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
targets=(machine_file data_file snapshot open_dispatch settings_text ini_import caption_file
  file_history file_names cli_options logger_csv)
if [ $# -gt 1 ]; then
  targets=("${@:2}")
fi

report=build/fuzz/report.txt
mkdir -p build/fuzz/logs build/fuzz/tmp

# The sample files a target starts from, beside its own seeds.
sample_files() {
  case $1 in
    machine_file) printf '%s\n' data/LIST/*.RAT tests/data/*.RAT ;;
    data_file | snapshot) printf '%s\n' tests/data/*.zo4 data/LIST/*.CMB ;;
    open_dispatch) printf '%s\n' data/LIST/*.RAT tests/data/*.zo4 ;;
    logger_csv) printf '%s\n' tests/data/logs/*.csv ;;
  esac
}

# One value of libFuzzer's final statistics ("stat::<name>: <value>").
final_stat() {
  sed -n "s/^stat::$1: *//p" "$2" | tail -n 1
}

# "cov: 440 ft: 1125 corp: 277/7606b" of the last status line.
last_status() {
  grep -E '^#[0-9]+.*cov: ' "$1" | tail -n 1 |
    sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+\/[0-9a-zA-Z]+).*/\1 \2 \3/'
}

# What a failed run found, from its log.
fault_of() {
  if grep -q 'Broken promise' "$1"; then echo broken-promise
  elif grep -q 'libFuzzer: timeout' "$1"; then echo hang
  elif grep -q 'ERROR: LeakSanitizer' "$1"; then echo leak
  elif grep -q 'libFuzzer: out-of-memory' "$1"; then echo out-of-memory
  elif grep -q 'runtime error:' "$1"; then echo undefined-behaviour
  elif grep -q 'ERROR: AddressSanitizer' "$1"; then echo memory-error
  else echo crash
  fi
}

run_target() {
  local target=$1
  local fuzzer=build/fuzz/fuzz/fuzz_$target
  local corpus=build/fuzz/corpus/$target
  local log=build/fuzz/logs/$target.log
  mkdir -p "$corpus"
  local samples
  mapfile -t samples < <(sample_files "$target")
  if [ ${#samples[@]} -gt 0 ]; then
    cp "${samples[@]}" "$corpus"/
  fi
  # New inputs go to the first folder; the seeds and regressions are only read.
  local inputs=("$corpus")
  for folder in "fuzz/seeds/$target" "fuzz/regressions/$target"; do
    if [ -d "$folder" ]; then
      inputs+=("$folder")
    fi
  done
  local options=(-max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048
    -print_final_stats=1 -artifact_prefix="build/fuzz/$target-")
  if [ -f "fuzz/dict/$target.dict" ]; then
    options+=(-dict="fuzz/dict/$target.dict")
  fi

  local status=0
  TMPDIR="$PWD/build/fuzz/tmp" "$fuzzer" "${options[@]}" "${inputs[@]}" >"$log" 2>&1 || status=$?

  local execs per_second cov ft corpus_size result
  execs=$(final_stat number_of_executed_units "$log")
  per_second=$(final_stat average_exec_per_sec "$log")
  read -r cov ft corpus_size <<<"$(last_status "$log")"
  if [ "$status" -ne 0 ]; then
    result=$(fault_of "$log")
  elif grep -q 'slow-unit-' "$log"; then
    result=slow-input  # one input took as long as the timeout, without quite passing it
  else
    result=ok
  fi
  if [ "$result" != ok ]; then
    failed+=("$target")
  fi
  printf '%-14s %7s %11s %8s %6s %7s %-12s %s\n' "$target" "$seconds" "${execs:--}" \
    "${per_second:--}" "${cov:--}" "${ft:--}" "${corpus_size:--}" "$result" | tee -a "$report"
  if [ "$result" != ok ]; then
    grep -m1 -E 'Broken promise|ERROR:|runtime error:|Slowest unit' "$log" || true
    grep -m1 'Test unit written to' "$log" || true
    echo "    see $log"
  fi
}

failed=()
printf '%-14s %7s %11s %8s %6s %7s %-12s %s\n' target seconds execs execs/s cov ft corpus result |
  tee "$report"
for target in "${targets[@]}"; do
  run_target "$target"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]} (the table is in $report)"
  exit 1
fi
echo "No crash, hang or sanitizer report in ${seconds}s per target (the table is in $report)."
