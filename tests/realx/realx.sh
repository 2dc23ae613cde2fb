#!/usr/bin/env bash
# Runs the real-X test on its own X server: Xvfb on a free display (or the
# one OSTRAL_TEST_DISPLAY names) with openbox as its window manager.
#   realx.sh <test program>
set -u
test_program="$1"
for tool in Xvfb openbox xprop xdotool wmctrl; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (bash ostral.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
xpid=""; wmpid=""
cleanup() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_x() {  # display number
  [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] && return 1
  Xvfb ":$1" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 50); do
    DISPLAY=":$1" xprop -root >/dev/null 2>&1 && return 0
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; xpid=""
  return 1
}

display=""
candidates=${OSTRAL_TEST_DISPLAY:-$(seq 140 199)}
for n in $candidates; do
  if start_x "$n"; then display=":$n"; break; fi
done
if [ -z "$display" ]; then
  echo "no free X display among:" $candidates
  [ -f "$work/xvfb.log" ] && cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY="$display"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wmpid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$test_program"
status=$?
[ $status -eq 0 ] || { echo "--- openbox:"; cat "$work/openbox.log"; }
exit $status
