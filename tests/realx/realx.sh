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
  # Up to 30 s: a loaded machine starts a server slowly.
  for _ in $(seq 300); do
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

# The window manager, given up to 60 s to take the display; started again
# (up to three times) if it ends before it does.
wm=""
for attempt in 1 2 3; do
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wmpid=$!
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { wm=yes; break; }
    kill -0 "$wmpid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$wm" ] && break
  kill "$wmpid" 2>/dev/null; wait "$wmpid" 2>/dev/null; wmpid=""
  echo "openbox did not take the display $display (attempt $attempt)"
done
if [ -z "$wm" ]; then
  echo "--- openbox:"; cat "$work/openbox.log"
  exit 1
fi

QT_QPA_PLATFORM=xcb "$test_program"
status=$?
[ $status -eq 0 ] || { echo "--- openbox:"; cat "$work/openbox.log"; }
exit $status
