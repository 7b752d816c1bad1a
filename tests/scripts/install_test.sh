#!/usr/bin/env bash
# make install from a build of the game with debug information, into a
# folder of its own (DESTDIR): the program is installed without its debug
# sections, with its manual in section 6, and runs.
# Usage: tests/scripts/install_test.sh BUILD
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
case $build in /*) ;; *) build=$root/$build ;; esac
dest=$build/install-check
status=0
fail() { echo "install: $1" >&2; status=1; }
debug_sections() { readelf -S --wide "$1" | grep -c '\.debug_'; }

rm -rf "$dest"
make -C "$root" --no-print-directory install BUILD="$build" DESTDIR="$dest" >"$build/install-check.log" 2>&1 ||
  { cat "$build/install-check.log" >&2; exit 1; }
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
game=$dest$prefix/bin/zelvaro
[ -x "$game" ] || { fail "no program at $prefix/bin/zelvaro"; exit 1; }
# The build itself must have debug information, or the check proves nothing.
[ "$(debug_sections "$build/zelvaro")" -gt 0 ] || fail "the build has no debug information to strip"
[ "$(debug_sections "$game")" -eq 0 ] || fail "the installed program has debug sections"
[ -f "$dest$prefix/share/man/man6/zelvaro.6" ] || fail "no manual in $prefix/share/man/man6"
"$game" --version | grep -q '^zelvaro ' || fail "the installed program does not run"
[ $status -eq 0 ] && echo "install: $(du -k "$game" | cut -f1) KB installed, $(du -k "$build/zelvaro" | cut -f1) KB built"
exit $status
