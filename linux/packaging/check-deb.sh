#!/usr/bin/env bash
# Checks the Debian package that build-deb.sh wrote into OUTPUT_DIR:
#   check-deb.sh INPUTS OUTPUT_DIR
# lintian finds no error or warning in it; a second build gives the same bytes; unpacked,
# it holds exactly the expected files, which the desktop-entry and AppStream
# validators accept; and a program whose version the changelog lacks is
# refused.
set -u
. "$1"
here=$(cd "$(dirname "$0")" && pwd)
arch=$(dpkg --print-architecture)
deb="$2/vantrel_${VANTREL_VERSION}_$arch.deb"
id=test.quorvane.vantrel
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
  else
    echo "FAILED: $name"
    failures=$((failures + 1))
  fi
}
[ -f "$deb" ] || { echo "FAILED: no package at $deb"; exit 1; }

lintian --fail-on error,warning --display-info "$deb" >"$scratch/lintian.txt" 2>&1
lintian_status=$?
sed 's/^/  lintian: /' "$scratch/lintian.txt"
check "lintian reports no error and no warning" test "$lintian_status" = 0

rebuilt=$(umask 077 && bash "$here/build-deb.sh" "$1" "$scratch/again")
check "a second build, under another umask, gives the same bytes" cmp "$deb" "$rebuilt"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
expected=(
  usr/bin/vantrel
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man1/vantrel.1.gz
  usr/share/doc/vantrel/copyright
  usr/share/doc/vantrel/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/vantrel.png")
done
check "the package holds exactly the expected files" \
  diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
check "every file belongs to root" test -z "$(dpkg-deb --fsys-tarfile "$deb" | tar -t -v | grep -v ' root/root ')"

check "the program is a stripped executable" \
  bash -c 'file -b "$1" | grep -q "ELF 64-bit.*executable.*stripped" && ! file -b "$1" | grep -q "not stripped"' _ "$root/usr/bin/vantrel"
check "the program is the Qt program, linked against Qt Widgets" \
  bash -c 'objdump -p "$1" | grep -q "NEEDED *libQt6Widgets"' _ "$root/usr/bin/vantrel"
depends=$(dpkg-deb -f "$deb" Depends)
check "Depends names the libraries the program loads ($depends)" \
  bash -c '[[ $1 == *libqt6widgets6* && $1 == *libc6* ]]' _ "$depends"

for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/vantrel.png"
  check "the $size px icon is a $size x $size PNG with transparency" \
    test "$(identify -format '%m %wx%h %[channels]' "$icon" 2>/dev/null)" = "PNG ${size}x$size srgba"
done

desktop="$root/usr/share/applications/$id.desktop"
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
for key in Exec=vantrel Icon=vantrel Terminal=false 'Categories=Utility;Clock;' \
  Name=Vantrel 'Name\[ja\]=' 'Comment=' 'Comment\[ja\]='; do
  check "the desktop entry has $key" grep -q "^$key" "$desktop"
done

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "$metainfo"
check "the metainfo's latest release is $VANTREL_VERSION" \
  grep -q "<release version=\"$VANTREL_VERSION\" date=\"[0-9-]*\"/>" "$metainfo"
check "the metainfo launches the desktop entry" grep -q "<launchable type=\"desktop-id\">$id.desktop<" "$metainfo"

check "the manual page names the version" \
  bash -c 'zcat "$1" | grep -q "^\.TH VANTREL 1 .*\"Vantrel $2\""' _ "$root/usr/share/man/man1/vantrel.1.gz" "$VANTREL_VERSION"
check "the manual page formats without warnings" \
  bash -c 'test -z "$(LC_ALL=C.UTF-8 man --warnings -l -Tutf8 "$1" 2>&1 >/dev/null)"' _ \
  "$root/usr/share/man/man1/vantrel.1.gz"

# A version that the changelog does not carry yet stops the build.
sed 's/^VANTREL_VERSION=.*/VANTREL_VERSION=0.0.0.1/' "$1" >"$scratch/other-version.sh"
check "a program of a version the changelog lacks is refused" \
  bash -c '! bash "$1" "$2" "$3" 2>"$3.err" && grep -q "add an entry" "$3.err" && ! ls "$3"/*.deb 2>/dev/null' _ \
  "$here/build-deb.sh" "$scratch/other-version.sh" "$scratch/refused"

[ "$failures" = 0 ] || { echo "$failures checks failed"; exit 1; }
