#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on a seed corpus of the sample files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
corpus=build/fuzz/corpus/machine_file
mkdir -p "$corpus"
cp data/LIST/*.RAT tests/data/*.RAT "$corpus"/ 2>/dev/null || true
set +e
build/fuzz/fuzz/fuzz_machine_file -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix=build/fuzz/ "$corpus" >build/fuzz/fuzz_machine_file.log 2>&1
status=$?
set -e
tail -n 5 build/fuzz/fuzz_machine_file.log
if [ "$status" -ne 0 ]; then
  echo "fuzz_machine_file found a fault (exit $status)"
  exit "$status"
fi
echo "fuzz_machine_file: no crash, hang or sanitizer report in ${seconds}s"
