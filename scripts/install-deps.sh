#!/usr/bin/env bash
# Installs the Debian packages that building and playing need (and with
# --tests, testing too), and only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev fonts-dejavu-core
  libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

# With --tests, also what the full test run needs: clang with its fuzzing and
# sanitizer runtimes for the fuzz targets; an X server with an input tool for
# playing the game in a real window; python3 for the scripts that read its
# screenshots and check the code's floors; the validators of the desktop
# entry and the AppStream description; a window manager to check the game's
# window under one.
if [ "${1:-}" = "--tests" ]; then
  packages+=(clang libclang-rt-14-dev xvfb xdotool x11-apps x11-utils python3
             desktop-file-utils appstream openbox)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
