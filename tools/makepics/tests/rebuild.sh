#!/usr/bin/env bash
# makepics run twice from the same sources gives the same files, byte for
# byte; run again over its own output it rewrites nothing; the suite folder
# of the build holds every picture file of the catalogue, and every picture
# file a table of the reference data names.
#   rebuild.sh <makepics> <suite folder> <data folder>
set -u
makepics="$1"
suite="$2"
data="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

"$makepics" "$work/a" "$work/a-view" >/dev/null || { echo "FAILED: makepics (first run)"; exit 1; }
"$makepics" "$work/b" "$work/b-view" >/dev/null || { echo "FAILED: makepics (second run)"; exit 1; }
if ! diff -r "$work/a" "$work/b" >/dev/null || ! diff -r "$work/a-view" "$work/b-view" >/dev/null; then
  echo "FAILED: two runs from the same sources differ:"; diff -rq "$work/a" "$work/b"; diff -rq "$work/a-view" "$work/b-view"
  failed=1
fi
[ -s "$work/a/pictures.pack" ] || { echo "FAILED: no pictures.pack"; failed=1; }

# A third run over the same folder writes no file.
touch -d '2001-01-01 00:00' $(find "$work/a" -type f)
out=$("$makepics" "$work/a")
if [ -n "$(find "$work/a" -type f -newermt '2001-01-02')" ]; then
  echo "FAILED: an unchanged picture was written again ($out)"; failed=1
fi

# Every picture file the catalogue names is in the build's suite folder, at
# the size it is drawn.
listing=$("$makepics" --list) || { echo "FAILED: makepics --list"; exit 1; }
count=0
while IFS=$'\t' read -r name width height; do
  case "$name" in Images/*) ;; *) continue ;; esac
  count=$((count + 1))
  file="$suite/$name"
  if [ ! -f "$file" ]; then echo "FAILED: $file is missing"; failed=1; continue; fi
  if ! cmp -s "$file" "$work/a/$name"; then echo "FAILED: $file is not the built picture"; failed=1; fi
done <<< "$listing"
# The picture files the tables name (any field that is a file name with a
# picture's extension), found whatever the case of the name.
named=$(grep -ohiE '[^[:space:]/\\]+\.(jpg|jpeg|png|bmp|gif)([[:space:]]|$)' "$data"/*.tsv 2>/dev/null | tr -d '\r' | sed 's/[[:space:]]*$//' | sort -u)
have=$(ls "$suite/Images" 2>/dev/null | tr 'A-Z' 'a-z')
tables=0
for file in $named; do
  tables=$((tables + 1))
  low=$(tr 'A-Z' 'a-z' <<< "$file")
  grep -qxF "$low" <<< "$have" || { echo "FAILED: a table names $file, not in $suite/Images"; failed=1; }
done
echo "$(grep -c . <<< "$listing") pictures, $count picture files checked, $tables named by the tables"
exit $failed
