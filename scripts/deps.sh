#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Installs the Debian 12 packages that are missing: those that building and
# running the app need, and with --test also those of the tests, the fuzzer,
# the benchmarks and the package checks. Uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev libxcb-render0-dev
  qt6-base-private-dev qt6-wayland libwayland-dev libwayland-bin wayland-protocols
  qt6-l10n-tools libxkbcommon-x11-dev
  fonts-dejavu-core fonts-ipafont-gothic fonts-wqy-microhei
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    libgtest-dev libgmock-dev googletest libbenchmark-dev qt6-base-private-dev
    clang libclang-rt-14-dev clang-format shellcheck
    xvfb xauth xdotool xclip x11-utils imagemagick procps psmisc strace libfaketime tzdata locales
    valgrind x11-apps fonts-urw-base35
    openbox xfwm4 xfconf dbus-daemon tint2
    xfce4-panel marco mate-panel mate-settings-daemon-common cinnamon lxqt-panel
    icewm fluxbox awesome i3-wm wmctrl
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    sway weston xwayland grim wl-clipboard wtype jq
    qt6-translations-l10n x11-xkb-utils qt6-gtk-platformtheme dbus-x11
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    dpkg-dev lintian appstream desktop-file-utils librsvg2-bin
    gnome-shell libglib2.0-bin wmctrl kwin-x11 kwin-wayland kwin-style-breeze
  )
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
