#!/usr/bin/env bash
# The Debian package that `make package` makes, made into a scratch folder:
# its name, its control fields and dependencies, its contents, and the
# program unpacked from it started from another folder, keeping the player's
# kennel in the player's data folder.
#
# Usage: package.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/thistlebrook-package-XXXXXX")
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/runs.sh"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

echo "== the package"
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || fail "cpack could not make the package"
package=$work/out/thistlebrook_${version}_amd64.deb
[ -f "$package" ] || fail "no thistlebrook_${version}_amd64.deb, only: $(ls "$work/out")"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = thistlebrook ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "architecture $(field Architecture)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
for needed in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libx11-6 fonts-dejavu-core; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "no dependency on $needed: $depends"
done
dpkg-deb --info "$package" >/dev/null || fail "dpkg-deb cannot read the package"

echo "== its contents"
contents=$(dpkg-deb --contents "$package")
grep -qE '^-rwxr-xr-x root/root .* \./usr/games/thistlebrook$' <<<"$contents" ||
  fail "the program is not in /usr/games, owned by root and executable"
if grep -vE ' \./usr/(games|share)/' <<<"$contents" | grep -vE ' \./(usr/)?$'; then
  fail "the package puts files outside /usr/games and /usr/share"
fi
dpkg-deb -x "$package" "$work/root"
expect_installed "$work/root"

echo "== the unpacked program keeps the kennel in the player's data folder"
play "$work/root/usr/games/thistlebrook" HOME="$work/home" XDG_DATA_HOME="$work/data" \
  XDG_CONFIG_HOME="$work/config"
expect_kennel "$work/data/thistlebrook/kennel.dat"
echo "all package checks passed"
