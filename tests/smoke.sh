#!/usr/bin/env bash
# Starts each program named after the suite folder as a pupil would (from
# that folder, no argument) and checks that each one comes up and is still
# waiting for the pupil a few seconds later: no crash, no early exit.
# Usage: smoke.sh <suite folder> <program>...
set -u
suite="$1"
shift
cd "$suite" || exit 1
export QT_QPA_PLATFORM=offscreen
failed=0
count=0
declare -A pids
for prog in "$@"; do
  count=$((count + 1))
  if [ ! -x "./$prog" ]; then
    echo "FAILED: $prog is not in $suite"
    failed=$((failed + 1))
    continue
  fi
  err=$(mktemp)
  timeout 4 "./$prog" >/dev/null 2>"$err" &
  pids[$prog]="$!:$err"
done
for prog in "${!pids[@]}"; do
  pid=${pids[$prog]%%:*}; err=${pids[$prog]#*:}
  wait "$pid"; rc=$?
  if [ $rc -eq 124 ]; then
    echo "ok: $prog is running"
  else
    echo "FAILED: $prog ended with status $rc"; cat "$err"
    failed=$((failed + 1))
  fi
  rm -f "$err"
done
[ $count -gt 0 ] || { echo "no program in $suite"; exit 1; }
exit $failed
