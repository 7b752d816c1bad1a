#!/usr/bin/env bash
# Unpacks the sound server's Debian package into a directory of the build
# tree for the sound tests, which run the server from there: it is never
# installed, so testing enables no service and replaces no package. Its
# libraries come as ordinary packages (scripts/install-deps.sh test).
# Usage: scripts/unpack-sound-server.sh DIR
set -euo pipefail
dir=${1:?usage: $0 DIR}

# The server's version must be the installed client library's.
version=$(dpkg-query -W -f='${Version}' libpulse0 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "unpack-sound-server: libpulse0 is not installed (make test installs it)" >&2
  exit 1
fi
stamp=$dir/.unpacked
if [ -x "$dir/usr/bin/pulseaudio" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$version" ]; then
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # apt's download user writes here
download() { (cd "$work" && apt-get download -q "pulseaudio=$version" >"$work/log" 2>&1); }
if ! download; then
  # The package lists may be missing (a freshly cleaned image): read them once.
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  if ! { "${sudo[@]}" apt-get update -qq >>"$work/log" 2>&1 && download; }; then
    cat "$work/log" >&2
    echo "unpack-sound-server: could not download pulseaudio $version" >&2
    exit 1
  fi
fi
rm -rf "$dir"
mkdir -p "$dir"
dpkg -x "$work"/pulseaudio_*.deb "$dir"
echo "$version" >"$stamp"
