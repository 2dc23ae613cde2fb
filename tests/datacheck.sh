#!/usr/bin/env bash
# A build-time data check (pellorcheck, sibratcheck) as the build runs it:
# it passes a sound database, refuses one its game could not play, a missing
# file (naming it) and a wrong command line, each with its status.
#   datacheck.sh <tool> <sound database> <refused database>
set -u
tool="$1" sound="$2" refused="$3"
failed=0
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }

out=$("$tool" "$sound" 2>&1); rc=$?
[ $rc -eq 0 ] || fail "$sound refused (status $rc): $out"
out=$("$tool" "$refused" 2>&1); rc=$?
[ $rc -eq 1 ] && [ -n "$out" ] || fail "$refused: status $rc, problems: '$out'"
missing=$(mktemp -u)/BASEOSTRAL5.MDB
out=$("$tool" "$missing" 2>&1); rc=$?
[ $rc -eq 1 ] && grep -qxF "Fichier introuvable : « $missing »" <<<"$out" || fail "missing file: status $rc, said '$out'"
out=$("$tool" 2>&1); rc=$?
[ $rc -eq 2 ] && grep -q '^usage: ' <<<"$out" || fail "no argument: status $rc, said '$out'"
exit $failed
