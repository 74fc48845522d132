#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Wattora.
# Safe to run again: packages already present are left as they are.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  libgl-dev libqt6opengl6-dev
  # The help files (qhelpgenerator) and the help window (Qt Help reads them through SQLite).
  qt6-documentation-tools libqt6help6 libqt6sql6-sqlite
  # Qt's own texts in German (key names such as "Strg", the print and preview dialogs).
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation2 xvfb xauth poppler-utils
  cups cups-client cups-filters printer-driver-cups-pdf
  locales
  # The report: XLSX writer; the mail hand-over; the tests read the outputs back with
  # LibreOffice and python3-xlrd and print through a private CUPS PDF queue.
  libxlsxwriter-dev xdg-utils
  libreoffice-writer-nogui libreoffice-calc-nogui python3-xlrd
  cups cups-client printer-driver-cups-pdf
  # The desktop program driven through its accessibility tree on a virtual display.
  at-spi2-core dbus-daemon python3-pyatspi gir1.2-atspi-2.0
  # Installation and the Debian package: their tests validate the desktop entry and the MIME
  # type, and cpack finds the package's dependencies with dpkg-shlibdeps.
  desktop-file-utils shared-mime-info libxml2-utils dpkg-dev file
  # The core and wattora-cli built for Windows (MinGW-w64, its POSIX threads variant) and run
  # under Wine (Debian 12 puts the 64-bit loader in /usr/lib/wine/wine64).
  g++-mingw-w64-x86-64-posix wine64
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A German locale, so that the tests that numbers in files ignore the process locale run.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen
fi
