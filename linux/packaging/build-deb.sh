#!/usr/bin/env bash
# Builds the Debian package of the clock from the built program:
#   build-deb.sh INPUTS OUTPUT_DIR
# INPUTS (written by Packaging.cmake) sets VANTREL_VERSION, VANTREL_PROGRAM and
# VANTREL_ICONS. Prints the path of OUTPUT_DIR/vantrel_VERSION_ARCH.deb.
# The same inputs give the same bytes: every file carries the time of the
# changelog's latest entry, root owns everything, and the modes are set here,
# whatever the caller's umask.
set -euo pipefail
umask 022
. "$1"
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
id=test.quorvane.vantrel

changelog="$here/changelog"
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
if [ "$version" != "$VANTREL_VERSION" ]; then
  echo "build-deb: the program is version $VANTREL_VERSION but the latest entry of" \
    "$changelog is $version; add an entry for this version there" >&2
  exit 1
fi
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
date=$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)
arch=$(dpkg --print-architecture)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-shlibdeps looks for the package's files under debian/PACKAGE and for a
# debian/control, which it only needs to exist here.
root="$work/debian/vantrel"
mkdir -p "$root/DEBIAN"
touch "$work/debian/control"

# The program without its debugging information, as Debian's helpers strip it.
install -D -m 0755 "$VANTREL_PROGRAM" "$root/usr/bin/vantrel"
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$root/usr/bin/vantrel"

install -D -m 0644 "$here/$id.desktop" "$root/usr/share/applications/$id.desktop"
mkdir -p "$root/usr/share/metainfo"
sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$date/g" "$here/$id.metainfo.xml.in" \
  >"$root/usr/share/metainfo/$id.metainfo.xml"
for icon in "$VANTREL_ICONS"/vantrel-*.png; do
  size=${icon##*-}
  size=${size%.png}
  install -D -m 0644 "$icon" "$root/usr/share/icons/hicolor/${size}x$size/apps/vantrel.png"
done
mkdir -p "$root/usr/share/man/man1" "$root/usr/share/doc/vantrel"
sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$date/g" "$here/vantrel.1.in" |
  gzip -9n >"$root/usr/share/man/man1/vantrel.1.gz"
install -m 0644 "$here/copyright" "$root/usr/share/doc/vantrel/copyright"
# A native package (its version has no Debian revision): the changelog goes
# in as changelog.gz.
gzip -9n <"$changelog" >"$root/usr/share/doc/vantrel/changelog.gz"

depends=$(cd "$work" && dpkg-shlibdeps -O -edebian/vantrel/usr/bin/vantrel)
depends=${depends#shlibs:Depends=}
installed_kb=$(du -k -s --apparent-size "$root/usr" | cut -f1)
cat >"$root/DEBIAN/control" <<EOF
Package: vantrel
Version: $version
Architecture: $arch
Maintainer: quorvane <vantrel@quorvane.test>
Installed-Size: $installed_kb
Depends: $depends
Section: utils
Priority: optional
Homepage: https://quorvane.test/
Description: floating desktop clock
 Vantrel shows the time in large digits floating over the desktop: no
 frame, no title bar, always on top, on every workspace and without a
 taskbar entry. Only the digits show and only they take the mouse.
 .
 Drag the digits to move the clock; the place is saved. Double-click them
 for the desktop's date and time settings. The menu on the digits and on
 the notification icon opens the preferences (time format, font, colour,
 size, bold, underline). The icon's tooltip shows the date. The texts of
 the user interface are Japanese.
EOF
(cd "$root" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$root/DEBIAN/md5sums"

find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
deb="$out/vantrel_${version}_$arch.deb"
dpkg-deb --root-owner-group --build "$root" "$deb" >/dev/null
echo "$deb"
