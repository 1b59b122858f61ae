#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack and reads it back: its name, version,
# dependencies and descriptions, and exactly the installed files below /usr, with a stripped
# program that looks for no library in the build folder.
# Usage: package_test.sh BUILD_DIR INSTALLED_FILES_LIST VERSION
set -euo pipefail

build=$1
expected_files=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package: $*" >&2
  exit 1
}

field() {
  dpkg-deb --field "$deb" "$1"
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || fail "cpack: $(cat "$work/cpack.log")"
deb=$work/tessarin_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb: $(ls "$work")"

# --- The control data ---
[ "$(field Package)" = tessarin ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# The package names alone, without their versions.
names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
# The computed libraries and the ones Qt and fontconfig load by name.
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
  qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core; do
  grep -qxF "$dependency" <<<"$names" || fail "Depends lacks $dependency: $depends"
done
description=$(field Description)
[ "$(head -1 <<<"$description")" = "sudoku board with solving aids" ] || fail "short description: $description"
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "no long description"
long_lines=$(awk 'NR > 1 && length($0) > 80' <<<"$description")
[ -z "$long_lines" ] || fail "the long description has lines over 80 characters: $long_lines"

# Nothing for a removal to leave behind: no maintainer scripts and no configuration files.
# The caches of menus, icons and file types are refreshed by their packages' triggers.
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | LC_ALL=C sort | tr '\n' ' ')
[ "$control_files" = "control md5sums " ] || fail "control archive holds $control_files"

# --- The files: what the install rules install, below /usr ---
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./usr/||' | LC_ALL=C sort)
[ "$files" = "$(cat "$expected_files")" ] || fail "package files differ:"$'\n'"$files"
dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/bin/tessarin
grep -q '\.debug_info' <<<"$(readelf --sections "$program")" && fail "the program is not stripped"
readelf --dynamic "$program" | grep -Eq 'RPATH|RUNPATH' && fail "the program keeps a library path"

echo "package: passed ($(du -k "$deb" | cut -f1) KiB, Installed-Size $(field Installed-Size) KiB)"
