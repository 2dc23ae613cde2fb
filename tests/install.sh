#!/usr/bin/env bash
# Installs the suite into a new folder as a school would
# (cmake --install BUILD --prefix FOLDER) and checks that the folder stands
# alone: the same files as the build's suite folder, programs stripped and
# free of any path into the source or build tree, and every program starts
# from there (smoke.sh), with no variable pointing elsewhere. A build made
# with OSTRAL_SANITIZE=ON is not installed: the check is that it is refused.
#   install.sh <cmake> <build folder> <build's suite folder> <source folder> <program>...
set -u
cmake="$1" build="$2" suite="$3" source="$4"
shift 4
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }

# A sanitizer build is not a suite to install: its install is refused, with
# its reason, before anything is copied.
if grep -q '^OSTRAL_SANITIZE:BOOL=ON$' "$build/CMakeCache.txt"; then
  if "$cmake" --install "$build" --prefix "$dir" >"$dir.log" 2>&1; then
    fail "a sanitizer build was installed"
  elif ! tr -s '[:space:]' ' ' <"$dir.log" | grep -q 'a sanitizer build is for developers and is not installed'; then
    fail "a sanitizer build's install failed without saying why:"
    cat "$dir.log"
  fi
  [ -z "$(ls -A "$dir")" ] || fail "a refused install copied files: $(ls -A "$dir")"
  rm -f "$dir.log"
  [ $failed -eq 0 ] && echo "sanitizer build: its install is refused, as it should be"
  exit $failed
fi

"$cmake" --install "$build" --prefix "$dir" >"$dir.log" 2>&1 || { cat "$dir.log"; rm -f "$dir.log"; exit 1; }
rm -f "$dir.log"

# The same entries as the suite folder the programs run from in the build.
listing() { (cd "$1" && find . -mindepth 1 ! -type d | sort); }
if ! diff <(listing "$suite") <(listing "$dir") >/dev/null; then
  fail "the installed folder differs from $suite:"
  diff <(listing "$suite") <(listing "$dir")
fi
for f in BASEOSTRAL5.MDB pictures.pack; do
  [ -f "$dir/$f" ] || fail "$f not installed"
done
[ -d "$dir/Images" ] && [ -n "$(ls -A "$dir/Images")" ] || fail "Images/ not installed"
cmp -s "$suite/BASEOSTRAL5.MDB" "$dir/BASEOSTRAL5.MDB" || fail "BASEOSTRAL5.MDB is not the build's"
cmp -s "$suite/pictures.pack" "$dir/pictures.pack" || fail "pictures.pack is not the build's"
diff -rq "$suite/Images" "$dir/Images" || fail "Images/ is not the build's"
links=$(find "$dir" -type l)
[ -z "$links" ] || fail "symbolic links installed: $links"

# The programs: stripped, no run path, no path into the source or build tree.
programs=0 bytes=0
for p in "$dir"/*; do
  [ -f "$p" ] && [ -x "$p" ] || continue
  programs=$((programs + 1)) bytes=$((bytes + $(stat -c %s "$p")))
  name=$(basename "$p")
  readelf -S "$p" | grep -qE '\.debug_|\.symtab' && fail "$name is not stripped"
  readelf -d "$p" | grep -qE 'RPATH|RUNPATH' && fail "$name has a run path: $(readelf -d "$p" | grep -E 'RPATH|RUNPATH')"
done
[ $programs -gt 0 ] || fail "no program installed"
# A path may be written in 8-bit text or in UTF-16 (Qt's string literals).
for tree in "$source" "$build"; do
  found=$(grep -rlaF "$tree" "$dir")
  [ -z "$found" ] || fail "files naming $tree: $found"
  for p in "$dir"/*; do
    [ -f "$p" ] && [ -x "$p" ] || continue
    strings -a -e l "$p" | grep -qF "$tree" && fail "$(basename "$p") names $tree (UTF-16)"
  done
done

# Every program starts from the installed folder alone.
unset OSTRAL_SUITE_DIR OSTRAL_SOURCE_DIR OSTRAL_GALLERY_DIR
bash "$here/smoke.sh" "$dir" "$@" || fail "a program did not start from the installed folder"

echo "installed folder: $(du -sk "$dir" | cut -f1) KB; its $programs programs: $((bytes / 1024)) KB"
exit $failed
