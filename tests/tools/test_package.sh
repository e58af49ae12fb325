#!/usr/bin/env bash
# The Debian package as a user gets it: what it declares, what it holds and where, and its
# programs run from an unpacked copy on a fresh account (first run seeds the program folder from
# the package's sample machines, the window opens on the sample machine).
# usage: test_package.sh PACKAGE.deb
set -uo pipefail
package=$(realpath "$1")
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# --- The control fields ---------------------------------------------------------------------
info=$(dpkg-deb --info "$package") || {
  echo "FAIL: dpkg-deb cannot read $package"
  exit 1
}
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[[ $(field Package) == zorvanta ]] || fail "Package is '$(field Package)'"
version=$(sed -n 's/^project(Zorvanta VERSION \([0-9.]*\).*/\1/p' "$source_tree/CMakeLists.txt")
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', the project's is $version"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture '$(field Architecture)'"
depends=$(field Depends)
# Found from the linked libraries, plus the CJK font no library names.
for dependency in fonts-ipafont-gothic libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends" | grep -qxF "$dependency" ||
    fail "Depends lacks $dependency: $depends"
done
[[ -n $(field Description) ]] || fail "no Description"

# --- The files and their places -------------------------------------------------------------
listing=$(dpkg-deb --contents "$package")
paths=$(awk '{print $NF}' <<<"$listing" | sed 's|^\./|/|')
expected=(
  /usr/bin/zorvanta /usr/bin/zorvanta-cli /usr/bin/zv_Uninstall
  /usr/libexec/zorvanta/zorvanta-cli-render
  /usr/share/zorvanta/LIST/ZO4.RAT /usr/share/zorvanta/LIST/ZO4.CMB /usr/share/zorvanta/LIST/ZR5.RAT
  /usr/share/zorvanta/rollup.wav /usr/share/zorvanta/unroll.wav
  /usr/share/applications/zorvanta.desktop
  /usr/share/icons/hicolor/scalable/apps/zorvanta.svg
  /usr/share/icons/hicolor/48x48/apps/zorvanta.png
  /usr/share/icons/hicolor/256x256/apps/zorvanta.png
  /usr/share/metainfo/org.example.zorvanta.metainfo.xml
  /usr/share/man/man1/zorvanta.1.gz /usr/share/man/man1/zorvanta-cli.1.gz
  /usr/share/man/man1/zv_Uninstall.1.gz
)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$paths" || fail "the package lacks $path"
done
# Nothing else: no headers, libraries, test programs or build-tree leftovers.
while read -r path; do
  case $path in
    /usr/ | /usr/bin/ | /usr/share/ | /usr/share/zorvanta/ | /usr/share/zorvanta/LIST/) ;;
    /usr/libexec/ | /usr/libexec/zorvanta/ | /usr/libexec/zorvanta/zorvanta-cli-render) ;;
    /usr/share/applications/ | /usr/share/metainfo/ | /usr/share/man/ | /usr/share/man/man1/) ;;
    /usr/share/icons/* | /usr/share/doc/ | /usr/share/doc/zorvanta/*) ;;
    /usr/bin/zorvanta | /usr/bin/zorvanta-cli | /usr/bin/zv_Uninstall) ;;
    /usr/share/zorvanta/* | /usr/share/applications/zorvanta.desktop) ;;
    /usr/share/metainfo/org.example.zorvanta.metainfo.xml | /usr/share/man/man1/*.1.gz) ;;
    *) fail "unexpected file in the package: $path" ;;
  esac
done <<<"$paths"
# Installed as root's, programs executable, data files not.
awk '$2 != "root/root" {print "FAIL: not owned by root: " $NF; bad=1} END {exit bad}' <<<"$listing" ||
  status=1
awk '$NF ~ /^\.\/usr\/bin\/./ && $1 != "-rwxr-xr-x" {print "FAIL: mode " $1 " of " $NF; bad=1}
     $NF ~ /^\.\/usr\/share\/.*[^\/]$/ && $1 != "-rw-r--r--" {print "FAIL: mode " $1 " of " $NF; bad=1}
     END {exit bad}' <<<"$listing" || status=1

# --- Unpacked: the installed files are valid and name nothing of the build tree ------------
root=$scratch/root
dpkg -x "$package" "$root" || {
  echo "FAIL: dpkg -x"
  exit 1
}
if grep -rlaF "$source_tree" "$root" >/dev/null; then
  fail "files name the build tree: $(grep -rlaF "$source_tree" "$root" | tr '\n' ' ')"
fi
for sample in ZO4.RAT ZO4.CMB ZR5.RAT; do
  cmp -s "$source_tree/data/LIST/$sample" "$root/usr/share/zorvanta/LIST/$sample" ||
    fail "/usr/share/zorvanta/LIST/$sample differs from the sample in data/LIST"
done
desktop-file-validate "$root/usr/share/applications/zorvanta.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.zorvanta.metainfo.xml" \
  >"$scratch/appstream.log" 2>&1 || {
  cat "$scratch/appstream.log"
  fail "AppStream description"
}
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done

# --- The unpacked command-line tool on the package's own sample machine ----------------------
cli=$root/usr/bin/zorvanta-cli
table=$(LC_ALL=C "$cli" table "$root/usr/share/zorvanta/LIST/ZO4.RAT" 2>&1)
[[ $? -eq 0 ]] || fail "zorvanta-cli table exits non-zero: $table"
grep -q "ZO4" <<<"$table" || fail "the table does not name the machine ZO4: $table"
# The first gear's row: speed at 13000 rpm with the first plan of the sample machine.
grep -qE "^ *1 " <<<"$table" || fail "the table has no row for the first gear: $table"
"$cli" --version | grep -qF "$version" || fail "zorvanta-cli --version does not say $version"
# Only the drawing part loads the toolkit: the tool itself starts without it.
if ldd "$cli" | grep -qi 'libQt'; then fail "zorvanta-cli links the toolkit: $(ldd "$cli")"; fi
# render finds its drawing part where the package puts it.
LC_ALL=C QT_QPA_PLATFORM=offscreen "$cli" render "$root/usr/share/zorvanta/LIST/ZO4.RAT" \
  -o "$scratch/sheet.png" >"$scratch/render.log" 2>&1 ||
  fail "zorvanta-cli render exits non-zero: $(cat "$scratch/render.log")"
[[ "$(head -c 8 "$scratch/sheet.png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
  fail "zorvanta-cli render did not write a PNG picture"

# --- The unpacked window program, first run on a fresh account -------------------------------
home=$scratch/home
mkdir -p "$home" "$scratch/tmp"
# A virtual screen, so the window's title can be read as a window manager would.
cat >"$scratch/first_run.sh" <<EOF
#!/usr/bin/env bash
env -i HOME="$home" PATH="/usr/bin:/bin" DISPLAY="\$DISPLAY" XAUTHORITY="\${XAUTHORITY:-}" TMPDIR="$scratch/tmp" \
  LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$root/usr/bin/zorvanta" >"$scratch/window.log" 2>&1 &
pid=\$!
for _ in \$(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '\[ZO4\]'; then
    xwininfo -root -tree | grep '\[ZO4\]' | head -1 >"$scratch/title"
    break
  fi
  sleep 0.2
done
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
exit 0
EOF
chmod +x "$scratch/first_run.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$scratch/first_run.sh"
if [[ -s $scratch/title ]]; then
  grep -q 'Zorvanta' "$scratch/title" || fail "window title: $(cat "$scratch/title")"
  echo "The unpacked program's window: $(cat "$scratch/title")"
else
  fail "no window titled with the sample machine [ZO4] appeared; program output: $(cat "$scratch/window.log")"
fi
seeded=$home/.local/share/Zorvanta
for sample in ZO4.RAT ZO4.CMB ZR5.RAT; do
  cmp -s "$root/usr/share/zorvanta/LIST/$sample" "$seeded/LIST/$sample" ||
    fail "the first run did not seed $seeded/LIST/$sample"
done
for sound in rollup.wav unroll.wav; do
  [[ -f $seeded/$sound ]] || fail "the first run did not seed $seeded/$sound"
done
[[ -d $seeded/DAT ]] || fail "the first run made no data folder $seeded/DAT"

if [[ $status -eq 0 ]]; then
  echo "The package $(basename "$package") holds and runs what it should."
fi
exit $status
