#!/usr/bin/env bash
# Holds the layering of the source tree. The folders of src/ are layers, lowest first:
#
#   model < formats < calc < shell < widgets < dialogs < mainwindow < app = cli = uninstall
#
# A file in folder F may write #include "G/..." only when G is F or a layer below F.
# Includes in angle brackets, and includes whose first path component is not a layer
# folder (a plain "x.h" next to the file, a third-party path), are not checked.
#
# Usage: scripts/check-includes.sh [ROOT]     ROOT defaults to the repository's src/
# Exit status: 0 the layering holds, 1 some include breaks it (one line each on stdout),
#              2 usage error (ROOT missing or holding no layer folder).
set -euo pipefail

# Layer folders and their ranks, lowest first; the top three share one rank.
layers="model:1 formats:2 calc:3 shell:4 widgets:5 dialogs:6 mainwindow:7 app:8 cli:8 uninstall:8"

usage() {
  echo "usage: $(basename "$0") [ROOT]   (ROOT defaults to the repository's src/)"
}

if [ $# -gt 1 ]; then
  usage >&2
  exit 2
fi
case "${1:-}" in
  -h | --help)
    usage
    exit 0
    ;;
esac

if [ $# -eq 1 ]; then
  root=$1
else
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src"
fi
if [ ! -d "$root" ]; then
  echo "check-includes: no such folder: $root" >&2
  usage >&2
  exit 2
fi
# "src/" and "src" must print the same paths.
while [ "${#root}" -gt 1 ] && [ "${root%/}" != "$root" ]; do
  root=${root%/}
done

# Paths are printed as base/layer/...; for the root folder itself that is /layer/...
base=$root
if [ "$base" = / ]; then
  base=""
fi
# awk would take a file argument such as a=b/model/x.h for a variable assignment.
case "$base" in
  [!/.]*=*) base="./$base" ;;
esac

dirs=()
for entry in $layers; do
  if [ -d "$base/${entry%%:*}" ]; then
    dirs+=("$base/${entry%%:*}")
  fi
done
if [ ${#dirs[@]} -eq 0 ]; then
  echo "check-includes: $root holds none of the layer folders; is it the src/ folder?" >&2
  exit 2
fi

# The root goes through the environment: awk -v would expand backslashes in it.
# awk reads the layer of each file from its first path component below the root.
# shellcheck disable=SC2016 # an awk program, not shell
program='
BEGIN {
  root = ENVIRON["CHECK_INCLUDES_ROOT"]
  n = split(ENVIRON["CHECK_INCLUDES_LAYERS"], entries, " ")
  for (i = 1; i <= n; i++) {
    split(entries[i], pair, ":")
    rank[pair[1]] = pair[2] + 0
  }
}
FNR == 1 {
  rel = substr(FILENAME, length(root) + 2)
  from = substr(rel, 1, index(rel, "/") - 1)
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
  target = $0
  sub(/^[^"]*"/, "", target)
  sub(/".*$/, "", target)
  slash = index(target, "/")
  if (slash == 0) next
  to = substr(target, 1, slash - 1)
  if (!(to in rank)) next
  if (rank[to] > rank[from])
    printf "%s:%d: includes %s/ from %s/ (%s is above %s)\n", FILENAME, FNR, to, from, to, from
}
'

if ! report=$(
  CHECK_INCLUDES_ROOT=$base CHECK_INCLUDES_LAYERS=$layers \
    find "${dirs[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) \
    -exec awk "$program" {} +
); then
  echo "check-includes: could not read the files under $root" >&2
  exit 2
fi

if [ -n "$report" ]; then
  printf '%s\n' "$report" | LC_ALL=C sort -t: -k1,1 -k2,2n
  count=$(printf '%s\n' "$report" | wc -l)
  echo "check-includes: $((count)) include(s) break the layering of $root" >&2
  exit 1
fi
echo "check-includes: OK"
