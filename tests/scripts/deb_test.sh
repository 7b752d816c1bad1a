#!/usr/bin/env bash
# Builds the game's Debian packages (scripts/build-deb.sh), has lintian check
# them, unpacks the game's package into a scratch root beside them and runs
# the game from there: the files where Debian's games go, the program
# stripped, the menu entry and the AppStream metadata valid and pointing at
# what the package holds, the page there, and the program answering.
# Usage: tests/scripts/deb_test.sh [OUT, default build/deb] [jobs]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-build/deb}
case $out in /*) ;; *) out=$root/$out ;; esac
status=0
fail() { echo "deb: $1" >&2; status=1; }

deb=$("$root/scripts/build-deb.sh" "$out" "${2:-}") || exit 1
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
echo "deb: built $deb"

# Errors and warnings fail; the informational tags are printed.
lintian --display-info --fail-on error,warning "$out"/zelvaro_"$version"_*.changes || fail "lintian reports errors or warnings"

scratch=$out/root
rm -rf "$scratch"
dpkg-deb -x "$deb" "$scratch" || exit 1
for file in usr/games/zelvaro usr/share/man/man6/zelvaro.6.gz usr/share/zelvaro/zelvaro.html \
            usr/share/icons/hicolor/scalable/apps/zelvaro.svg; do
  [ -f "$scratch/$file" ] || fail "the package has no /$file"
done
[ -e "$scratch/usr/bin" ] && fail "the package puts something in /usr/bin"
game=$scratch/usr/games/zelvaro
if readelf -S --wide "$game" | grep -q '\.debug_'; then fail "the packaged program has debug sections"; fi
grep -q 'id="screen"' "$scratch/usr/share/zelvaro/zelvaro.html" || fail "/usr/share/zelvaro/zelvaro.html is not the page"

desktops=("$scratch"/usr/share/applications/*.desktop)
metainfos=("$scratch"/usr/share/metainfo/*.metainfo.xml)
if [ ${#desktops[@]} -ne 1 ] || [ ! -f "${desktops[0]}" ]; then
  fail "the package holds no single menu entry"
else
  desktop=${desktops[0]}
  desktop-file-validate "$desktop" || fail "the menu entry is not valid"
  grep -qx 'Terminal=true' "$desktop" || fail "the menu entry does not open a terminal"
  grep -qx 'Categories=Game;CardGame;' "$desktop" || fail "the menu entry is not in Game;CardGame;"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$scratch/usr/games/$exec_name" ] || fail "the menu entry runs '$exec_name', not the packaged program"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$scratch/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the menu entry's icon '$icon' is not packaged"
fi
if [ ${#metainfos[@]} -ne 1 ] || [ ! -f "${metainfos[0]}" ]; then
  fail "the package holds no single AppStream file"
else
  metainfo=${metainfos[0]}
  appstreamcli validate --no-net "$metainfo" >"$out/appstream.log" 2>&1 ||
    fail "the AppStream metadata is not valid: $(cat "$out/appstream.log")"
  launch=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
  [ -n "$launch" ] && [ -f "$scratch/usr/share/applications/$launch" ] ||
    fail "the AppStream metadata launches '$launch', which the package does not hold"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream metadata has no release $version"
fi

# The program from the scratch root, in a folder of its own.
[ -x "$game" ] || exit 1
run=$out/run
mkdir -p "$run"
answer=$(cd "$run" && "$game" --version) || fail "zelvaro --version failed"
[ "$answer" = "zelvaro $version" ] || fail "zelvaro --version says '$answer', the package is $version"
(cd "$run" && "$game" --odds) >"$out/odds.txt" || fail "zelvaro --odds failed"
head -n 1 "$out/odds.txt" | grep -q "^Zelvaro $version: " || fail "zelvaro --odds does not start with its title"
for machine in "Video Poker" "Video Keno" "Video Blackjack"; do
  grep -q "^$machine" "$out/odds.txt" || fail "zelvaro --odds has no $machine"
done
grep -Eq 'Return +[0-9]+\.[0-9]+ %' "$out/odds.txt" || fail "zelvaro --odds gives no return"
[ -z "$(ls -A "$run")" ] || fail "zelvaro --odds left files behind: $(ls -A "$run")"
[ $status -eq 0 ] && echo "deb: $deb installs and runs"
exit $status
