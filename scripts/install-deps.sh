#!/usr/bin/env bash
# Installs the Debian packages that are missing for building the game
# ("game", the default) or for building and running its tests ("test": the
# game's packages and the test packages), the same for the browser edition
# ("web", "web-test"), and for building and checking the Debian package
# ("deb").
# Usage: scripts/install-deps.sh [game|test|web|web-test|deb]
set -euo pipefail

# A compiler, CMake, ncursesw, and the sound libraries (a sound server's
# client library and ALSA's, loaded at run time: without them the game is
# silent, but equally timed).
game_packages=(cmake make g++ pkg-config libncurses-dev libpulse0 libasound2)
# GoogleTest, the terminal emulator of the end-to-end tests, and clang with
# its runtime (libFuzzer and the sanitizers) for the fuzz targets; for the
# sound tests, the sound server's recorder and tools, ALSA's way to it, and
# the libraries the server itself needs (the server is never installed: it
# would start for every user at login; the tests unpack its package in the
# build tree, scripts/unpack-sound-server.sh); the locale sources, to compile
# a Latin-1 locale inside a test; a virtual X server, two real terminals with
# a font, and a way to type into them.
test_packages=(libgtest-dev libvterm-dev clang libclang-rt-dev pulseaudio-utils libasound2-plugins
               libltdl7 libcap2 libdbus-1-3 libsystemd0 libsndfile1 libtdb1 liborc-0.4-0 libsoxr0 libspeexdsp1
               libx11-xcb1 libwrap0 libasyncns0 locales xvfb xterm rxvt-unicode xdotool fonts-dejavu-core)
# The browser edition: Emscripten; its tests drive headless Chromium and read
# its screenshots.
web_packages=(cmake make python3 emscripten)
web_test_packages=(chromium chromium-driver python3-selenium python3-pil)
# The Debian package: Debian's packaging tools and lintian, and the checkers
# of its menu entry and AppStream metadata.
deb_packages=(debhelper dpkg-dev lintian desktop-file-utils appstream)

case ${1:-game} in
  game) packages=("${game_packages[@]}") ;;
  test) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  web-test) packages=("${web_packages[@]}" "${web_test_packages[@]}") ;;
  deb) packages=("${game_packages[@]}" "${web_packages[@]}" "${deb_packages[@]}") ;;
  *)
    echo "usage: $0 [game|test|web|web-test|deb]" >&2
    exit 2
    ;;
esac

# Not a Debian system: nothing to check here; CMake names what is missing.
if ! command -v dpkg-query >/dev/null 2>&1; then
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "Missing packages: ${missing[*]} (no apt-get here: install them by hand)" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages: ${missing[*]}; run as root or install sudo" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another apt-get may hold a package lock (unattended upgrades on a desktop
# that has just started): wait for it a while rather than fail at once. apt
# waits for dpkg's lock itself when asked (DPkg::Lock::Timeout); for the lists'
# and the downloads' locks it does not, so a run that found one held is tried
# again until the time is up.
lock_seconds=${ZELVARO_APT_LOCK_SECONDS:-600}
apt_get() {
  local waited=0 out status
  while true; do
    status=0
    out=$("${sudo[@]}" env LC_ALL=C apt-get -o "DPkg::Lock::Timeout=$lock_seconds" "$@" 2>&1) || status=$?
    if [ $status -eq 0 ] || ! grep -q "Could not get lock" <<<"$out" || [ $waited -ge "$lock_seconds" ]; then
      [ -z "$out" ] || printf '%s\n' "$out"
      return $status
    fi
    [ $waited -gt 0 ] || echo "Another apt-get holds the package lock: waiting up to $lock_seconds s" >&2
    sleep 2
    waited=$((waited + 2))
  done
}
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
