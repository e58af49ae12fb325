#!/usr/bin/env bash
# The manual pages format without warnings, and zorvanta-cli's page names every command and
# option that its --help names.
# usage: test_manuals.sh MAN_FOLDER ZORVANTA_CLI
set -euo pipefail
man_folder=$1
cli=$2
status=0

for page in "$man_folder"/*.1; do
  warnings=$(man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
  if [[ -n $warnings ]]; then
    echo "$page: $warnings"
    status=1
  fi
done

page_text=$(groff -man -Tascii -P-c -P-b -P-u "$man_folder/zorvanta-cli.1" 2>/dev/null)
help_text=$("$cli" --help 2>&1 || true)
words=$(grep -oE -- '--[a-z][a-z-]*|(^| )-o( |$)' <<<"$help_text" | tr -d ' ' | sort -u)
commands=$(grep -oE '^  zorvanta-cli [a-z]+' <<<"$help_text" | awk '{print $2}' | sort -u)
if [[ -z $words || -z $commands ]]; then
  echo "zorvanta-cli --help names no options or commands"
  exit 1
fi
for word in $words $commands; do
  if ! grep -qF -- "$word" <<<"$page_text"; then
    echo "zorvanta-cli.1 does not mention $word"
    status=1
  fi
done
for code in 0 1 2 3; do
  if ! grep -qE "^ +$code +" <<<"$page_text"; then
    echo "zorvanta-cli.1 does not explain exit code $code"
    status=1
  fi
done
exit $status
