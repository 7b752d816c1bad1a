#!/usr/bin/env bash
# Builds the game's Debian packages (source and binary) with Debian's own
# tools from a copy of the tree in OUT, so that dpkg-buildpackage's files,
# which it writes beside the tree it builds, stay inside OUT too. Prints the
# path of the game's .deb.
# Usage: scripts/build-deb.sh [OUT, default build/deb] [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-build/deb}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
case $out in /*) ;; *) out=$root/$out ;; esac
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
tree=$out/zelvaro-$version

rm -rf "$out"
mkdir -p "$tree"
# The files of the checkout, committed or not, without the build folders.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$tree"
else
  (cd "$root" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$tree"
fi

log=$out/build.log
if ! (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
      dpkg-buildpackage --build=full --no-sign) >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "build-deb: dpkg-buildpackage failed; its log: $log" >&2
  exit 1
fi
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
echo "$out/zelvaro_${version}_$arch.deb"
