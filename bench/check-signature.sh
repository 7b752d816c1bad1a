#!/bin/sh
# The behaviour signature against the pinned one. A change of behaviour on
# purpose updates the pinned file and gives the old and the new number in its
# commit message.
# Usage: bench/check-signature.sh SIGNATURE-PROGRAM PINNED-FILE
set -u
program=$1
pinned=$2
actual=$("$program") || { echo "check-signature: $program failed" >&2; exit 1; }
expected=$(cat "$pinned") || exit 1
if [ "$actual" != "$expected" ]; then
  echo "The behaviour signature changed."
  echo "  pinned ($pinned):"
  echo "    $expected"
  echo "  now:"
  echo "    $actual"
  echo "If the change is on purpose: $program > $pinned"
  exit 1
fi
echo "$actual"
