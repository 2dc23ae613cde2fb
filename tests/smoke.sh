#!/usr/bin/env bash
# Starts every program of the suite folder as a pupil would (from that
# folder, no argument) and checks that each one comes up and is still
# waiting for the pupil a few seconds later: no crash, no early exit.
set -u
suite="$1"
cd "$suite" || exit 1
export QT_QPA_PLATFORM=offscreen
failed=0
count=0
declare -A pids
for prog in Ostral5 Mirtal Calvex Torlin Organigramme Quest Apprenti Tests Pellor Varnok Sigles Dromel Sibrat; do
  [ -x "./$prog" ] || continue
  count=$((count + 1))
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
