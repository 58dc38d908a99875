# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# serpent_expose_headers(<target> <INTERFACE|PUBLIC|PRIVATE> <folder> [<folder> ...])
#
# Headers are included by their path from the repository's top ("game/board_game.h"). Rather than
# putting the whole top on the include path, which would let any layer reach any other, each
# target puts on it a folder of its own that holds only the folders it owns, as links into the
# source tree: a layer sees the headers of the libraries it links and nothing else.
function(serpent_expose_headers target scope)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT IS_SYMLINK "${root}/${folder}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
