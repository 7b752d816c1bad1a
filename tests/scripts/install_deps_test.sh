#!/usr/bin/env bash
# scripts/install-deps.sh against a fake apt-get, dpkg-query, sudo and sleep
# on PATH: a missing package is installed through sudo, apt is asked to wait
# for dpkg's lock, a lock held by another apt-get is waited for, and any other
# failure ends the script at once with apt's message.
# Usage: tests/scripts/install_deps_test.sh SCRIPT
set -uo pipefail
script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zelvaro-deps-XXXXXX")
trap 'rm -rf "$work"' EXIT
fake=$work/bin
mkdir "$fake"
status=0
fail() { echo "install-deps: $1" >&2; status=1; }

# Every package is there but libvterm-dev.
cat >"$fake/dpkg-query" <<'FAKE'
#!/bin/sh
for last; do :; done
[ "$last" = libvterm-dev ] || echo "install ok installed"
FAKE
# apt-get logs its arguments; the first $LOCKED runs fail as when another
# apt-get holds the lists' lock, and $BROKEN makes every run fail otherwise.
cat >"$fake/apt-get" <<'FAKE'
#!/bin/sh
echo "$*" >>"$WORK/apt.log"
runs=$(wc -l <"$WORK/apt.log")
if [ "$runs" -le "${LOCKED:-0}" ]; then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
  exit 100
fi
if [ -n "${BROKEN:-}" ]; then echo "E: $BROKEN" >&2; exit 100; fi
FAKE
printf '#!/bin/sh\necho sudo >>"$WORK/sudo.log"\nexec "$@"\n' >"$fake/sudo"
printf '#!/bin/sh\necho "$1" >>"$WORK/sleep.log"\n' >"$fake/sleep"
printf '#!/bin/sh\necho 1000\n' >"$fake/id"
chmod +x "$fake"/*

run() {  # run LOCKED BROKEN: the script's status; its output in $work/out
  rm -f "$work"/*.log
  WORK=$work LOCKED=$1 BROKEN=$2 PATH="$fake:$PATH" bash "$script" test >"$work/out" 2>&1
}

run 0 ""
[ $? -eq 0 ] || fail "a plain install failed: $(cat "$work/out")"
grep -q "install .*libvterm-dev" "$work/apt.log" || fail "the missing package was not installed"
grep -q "gtest" "$work/apt.log" && fail "a package already there was installed again"
[ "$(grep -c . "$work/sudo.log")" -eq 2 ] || fail "apt-get was not run through sudo as an ordinary user"
[ "$(grep -c 'DPkg::Lock::Timeout=[1-9]' "$work/apt.log")" -eq 2 ] ||
  fail "update and install do not both wait for dpkg's lock: $(cat "$work/apt.log")"

run 3 ""
[ $? -eq 0 ] || fail "a lock held for a while failed the script: $(cat "$work/out")"
[ "$(grep -c . "$work/apt.log")" -eq 5 ] || fail "not retried until the lock was free: $(cat "$work/apt.log")"
[ -s "$work/sleep.log" ] || fail "retried without pausing"

rm -f "$work"/*.log
WORK=$work LOCKED=1000 ZELVARO_APT_LOCK_SECONDS=10 PATH="$fake:$PATH" bash "$script" test >"$work/out" 2>&1
[ $? -ne 0 ] || fail "a lock never let go of was reported as success"
[ "$(grep -c . "$work/apt.log")" -le 7 ] || fail "waited past its limit: $(grep -c . "$work/apt.log") runs"

run 0 "Unable to locate package libvterm-dev"
[ $? -ne 0 ] || fail "a failed apt-get was reported as success"
[ "$(grep -c . "$work/apt.log")" -eq 1 ] || fail "a failure other than the lock was retried"
grep -q "Unable to locate package" "$work/out" || fail "apt's message was lost"
exit $status
