#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Idempotent and
# non-interactive; does nothing when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build make g++ clang libgtest-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64 wine32:i386
  xvfb xserver-xorg-core xserver-xorg-video-dummy xdotool imagemagick x11-utils x11-xserver-utils
  libx11-dev libxdamage-dev libxtst-dev locales fonts-ipafont-gothic fonts-nanum procps strace clang-format python3 libclang-rt-14-dev
  # The Linux program and its tests: Qt 6 over xcb, a window manager, a
  # notification area, a compositing manager and a private session bus.
  qt6-base-dev libxcb1-dev libxcb-shape0-dev libxcb-xfixes0-dev pkg-config fontconfig openbox trayer xcompmgr dbus-daemon x11-apps
  # Release archives and the README's pictures: clones of the commit, unpacking,
  # the drawn desktop's labels, and smaller PNGs.
  git unzip fonts-dejavu-core optipng
)
# The Linux program's Debian package and its checks, and the stand-in
# notification-item watcher of the Linux tests (on the system's own Python,
# /usr/bin/python3).
packages+=(
  dpkg-dev lintian desktop-file-utils appstream file man-db
  python3-dbus python3-gi gir1.2-glib-2.0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# The tests run the program under Wine with the ANSI code page of each of
# these: 932 (Japanese), 949 (Korean), 1252 (English), and 65001 for a locale
# that has no ANSI code page of its own.
locales=(ja_JP ko_KR en_US hi_IN)
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$" || missing_locales+=("$l")
done
need_locale=0
[ ${#missing_locales[@]} -eq 0 ] || need_locale=1

if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ $need_locale -eq 1 ]; then
  for l in "${missing_locales[@]}"; do
    if ! grep -q "^$l.UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen >/dev/null
fi
