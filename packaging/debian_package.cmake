# The Debian package, made by `cpack -G DEB` from the install rules (packaging/CMakeLists.txt).
# Its dependencies are the libraries the programs link (dpkg-shlibdeps) and what they load or
# start at run time. dpkg's file triggers of shared-mime-info, desktop-file-utils and the
# icon theme refresh the MIME, desktop and icon databases, so the package has no scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wattora)
set(CPACK_PACKAGE_VENDOR "Wattora developers")
set(CPACK_PACKAGE_CONTACT "Wattora developers <developers@wattora.example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "energy and cost savings of variable-speed drives on fans and pumps")
# Debian's long description: lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Wattora estimates how much energy and money a variable-speed drive saves on
a fan or a pump, compared with constant volume, cycling, outlet dampers,
inlet guide vanes or a throttling valve. An analysis is entered in numbered
steps, recomputed on every edit, saved as a DMC file and gathered into a
report that can be printed, exported to PDF, RTF or Excel, or mailed.

The package holds the desktop program (wattora), the command-line program
(wattora-cli) and the report command (wattora-report).]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(WATTORA_BUILD_GUI)
  # Loaded or started at run time, so dpkg-shlibdeps cannot see them: the SVG icon engine (the
  # desktop theme's icons in the file and message dialogs may be SVG files; the program's own
  # pictures are built in as raw pixels), Qt's SQLite driver (the help window reads the help
  # files through it; libqt6sql6 only recommends it), Qt's German texts (the toolkit's own
  # dialogs and key names in German), libxlsxwriter (opened on the first XLSX export; the
  # version is the one its shlibs file names, as dpkg-shlibdeps would), the fonts the windows
  # and the report are laid out with, xdg-email for the mail hand-over. The other plugins the
  # program loads (the platforms, the JPEG, GIF and icon image formats, CUPS printing) come in
  # the packages of the libraries it links.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, libqt6sql6-sqlite, qt6-translations-l10n, libxlsxwriter4 (>= 1.1.4), fonts-liberation2, xdg-utils")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# `cpack --config CPackSourceConfig.cmake`: the sources without build folders and git data.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/build-[^/]*/" "/\\.git/" "/\\.git$" "\\.swp$")
include(CPack)
