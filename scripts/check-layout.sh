#!/usr/bin/env bash
# The platforms stand above the game: outside src/platform/ no file includes
# a platform header, an operating system's or a library's header, or holds a
# program's main. Prints each breach and fails when there is one.
# Usage: scripts/check-layout.sh [source root]
set -uo pipefail
root=${1:-$(dirname "$0")/../src}
cd "$root" || exit 2
status=0
breach() { echo "layout: $1" >&2; status=1; }

system='unistd|fcntl|sys/[a-z_]+|poll|signal|termios|pthread|dlfcn|dirent|langinfo|curses|ncursesw?/[a-z_]+|term|pulse/[a-z_]+|alsa/[a-z_]+|emscripten(/[a-z_]+)?'
while IFS= read -r file; do
  while IFS= read -r line; do
    breach "$file includes a platform header: $line"
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/' "$file")
  while IFS= read -r line; do
    breach "$file includes a system header: $line"
  done < <(grep -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($system)\.h>" "$file")
  if grep -qE '^[[:space:]]*int[[:space:]]+main[[:space:]]*\(' "$file"; then
    breach "$file holds a main: each platform's main is in its own folder under platform/"
  fi
done < <(find . -path ./platform -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)

exit $status
