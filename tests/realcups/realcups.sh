#!/usr/bin/env bash
# Runs the real-spooler test against a CUPS scheduler of its own: cupsd with
# its configuration, spool, logs and socket in a temporary folder, reached
# through CUPS_SERVER. The machine's own CUPS configuration and printers are
# neither read nor touched, and the scheduler is stopped at the end.
#   realcups.sh <test program>
set -u
test_program="$1"
# The administration tools live in /usr/sbin.
export PATH="$PATH:/usr/sbin"
cupsd=$(command -v cupsd)
[ -n "$cupsd" ] || { echo "missing: cupsd (bash ostral.sh installs it)"; exit 1; }
for tool in lpstat lpadmin cupsaccept cupsreject cupsenable cupsdisable pdfinfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (bash ostral.sh installs it)"; exit 1; }
done

# A short path: the socket's name must fit in 107 bytes.
work=$(mktemp -d /tmp/ostral-cups.XXXXXX)
chmod 755 "$work"
cupspid=""
cleanup() {
  if [ -n "$cupspid" ]; then
    kill "$cupspid" 2>/dev/null
    wait "$cupspid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/etc" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/home"
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
FileDevice Yes
SystemGroup root
CONF
# Anyone may do anything: the scheduler only listens on its own socket.
# Every job's document is kept in the spool for the test to read.
cat >"$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
Browsing No
DefaultShared No
WebInterface No
LogLevel info
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF

export CUPS_SERVER="$work/cups.sock" CUPS_SERVERROOT="$work/etc" HOME="$work/home"
export OSTRAL_CUPS_DIR="$work"
unset LPDEST PRINTER

"$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupspid=$!
# Up to 60 s: a loaded machine starts the scheduler slowly.
ready=""
for _ in $(seq 600); do
  LC_ALL=C lpstat -r 2>/dev/null | grep -q "is running" && { ready=yes; break; }
  kill -0 "$cupspid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$ready" ]; then
  if kill -0 "$cupspid" 2>/dev/null; then
    echo "the test's CUPS scheduler did not answer on $CUPS_SERVER within 60 s"
  else
    echo "the test's CUPS scheduler ended before it answered on $CUPS_SERVER"
  fi
  echo "--- cupsd:"; cat "$work/log/cupsd.out"
  [ -f "$work/log/error_log" ] && { echo "--- error_log:"; cat "$work/log/error_log"; }
  exit 1
fi

"$test_program"
status=$?
if [ $status -ne 0 ]; then
  echo "--- scheduler's error_log:"; cat "$work/log/error_log" 2>/dev/null
  echo "--- access_log:"; cat "$work/log/access_log" 2>/dev/null
fi
exit $status
