# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `make package`: the game as a Debian package, made by CPack from the install rules of
# InstallDesktopGame.cmake, with the prefix /usr.
# The maintainer is the project itself, at its own address.
set(SERPENT_DEBIAN_MAINTAINER "The Jeu du Serpent developers <jeu-du-serpent@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer, name and address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jeu-du-serpent)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Jeu du Serpent developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "snake game for the desktop, in French")
# Lines of at most 80 columns once dpkg has put a blank before each.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Steer the snake with the arrow keys to the frog on a board of 20 by 20\n"
  "cells. Each frog scores 10 points; the snake grows and speeds up. The game\n"
  "ends when the head leaves the board or bites the snake's body. P pauses,\n"
  "Esc quits. The game's windows are in French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SERPENT_DEBIAN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The Qt and C++ libraries come from dpkg-shlibdeps. The program also needs what it loads at
# run time and no library names: the window system plugins and the fonts its windows resolve to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-comic-neue, fonts-liberation")

include(CPack)

# The built package, checked: its fields, its tree unpacked with dpkg -x, and lintian where it
# is installed. `make package` runs it after CPack.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE _architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(SERPENT_PACKAGE_FILE "${PROJECT_BINARY_DIR}/jeu-du-serpent_${PROJECT_VERSION}_${_architecture}.deb")
add_custom_target(check-package
  COMMAND bash "${PROJECT_SOURCE_DIR}/packaging/check-package.sh" "${SERPENT_PACKAGE_FILE}"
          "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/package-check"
  COMMENT "Checking ${SERPENT_PACKAGE_FILE}"
  VERBATIM)
