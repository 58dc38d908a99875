# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where `cmake --install` puts the game, laid out as a Debian game: the program in games/
# under the prefix (/usr/games), its menu entry, its icons in the hicolor theme, its AppStream
# metainfo, its manual page in section 6, in English and in French (which `man` shows where the
# language is French, or with `man -L fr`), and its copyright and changelog.
include(GNUInstallDirs)

set(SERPENT_INSTALL_GAMESDIR "games" CACHE STRING "Where the program is installed, under the prefix")
# The date of the version named in project(); bump both together.
set(SERPENT_RELEASE_DATE "2026-12-22")
set(SERPENT_APPSTREAM_ID "io.github.jeu_du_serpent.JeuDuSerpent")
set(SERPENT_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/jeu-du-serpent")

set(_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
set(_packaging_out "${PROJECT_BINARY_DIR}/packaging")
find_program(SERPENT_GZIP gzip REQUIRED)

configure_file("${_packaging_dir}/${SERPENT_APPSTREAM_ID}.metainfo.xml.in"
               "${_packaging_out}/${SERPENT_APPSTREAM_ID}.metainfo.xml" @ONLY)
configure_file("${_packaging_dir}/jeu-du-serpent.6.in" "${_packaging_out}/jeu-du-serpent.6" @ONLY)
configure_file("${_packaging_dir}/jeu-du-serpent.fr.6.in" "${_packaging_out}/jeu-du-serpent.fr.6" @ONLY)

# Compressed as Debian wants its manual pages and changelogs: the most, and without the file's
# name and time, so that two builds give the same bytes.
set(_compressed "")
foreach(_pair "${_packaging_out}/jeu-du-serpent.6|jeu-du-serpent.6.gz" "${_packaging_out}/jeu-du-serpent.fr.6|jeu-du-serpent.fr.6.gz"
              "${_packaging_dir}/changelog|changelog.gz")
  string(REPLACE "|" ";" _pair "${_pair}")
  list(GET _pair 0 _input)
  list(GET _pair 1 _output)
  add_custom_command(
    OUTPUT "${_packaging_out}/${_output}"
    COMMAND "${SERPENT_GZIP}" -9 -n -c "${_input}" > "${_packaging_out}/${_output}"
    DEPENDS "${_input}"
    COMMENT "Compressing ${_output}")
  list(APPEND _compressed "${_packaging_out}/${_output}")
endforeach()
add_custom_target(serpent_packaging_files ALL DEPENDS ${_compressed})

install(TARGETS jeu-du-serpent RUNTIME DESTINATION "${SERPENT_INSTALL_GAMESDIR}")
install(FILES "${_packaging_dir}/jeu-du-serpent.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(DIRECTORY "${_packaging_dir}/icons/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${_packaging_out}/${SERPENT_APPSTREAM_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_packaging_out}/jeu-du-serpent.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${_packaging_out}/jeu-du-serpent.fr.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/fr/man6"
        RENAME jeu-du-serpent.6.gz)
install(FILES "${_packaging_dir}/copyright" "${_packaging_out}/changelog.gz" DESTINATION "${SERPENT_DOC_DIR}")
