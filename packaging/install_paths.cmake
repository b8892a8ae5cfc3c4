# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed game finds its data: beside the program, wherever the
# install was moved (the data folder relative to the program's folder), or
# else in the prefix it was built for. Every build of the game's sources
# includes this, so the start-up always knows both. The data goes where
# Debian's games keep theirs, share/games/quax: never the per-user folder
# share/quax, not even when the prefix is the player's own ~/.local.
include(GNUInstallDirs)
set(QUAX_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/quax)
set(QUAX_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/games/quax)
file(RELATIVE_PATH QUAX_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${QUAX_INSTALLED_DATA_DIR})
# The translations' catalogues, where gettext's are kept.
set(QUAX_INSTALL_LOCALE_DIR ${CMAKE_INSTALL_LOCALEDIR})
set(QUAX_INSTALLED_LOCALE_DIR ${CMAKE_INSTALL_FULL_LOCALEDIR})
file(RELATIVE_PATH QUAX_LOCALE_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${QUAX_INSTALLED_LOCALE_DIR})
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/../src/settings/game_folders.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  QUAX_INSTALLED_DATA_DIR="${QUAX_INSTALLED_DATA_DIR}"
  QUAX_DATA_FROM_BINDIR="${QUAX_DATA_FROM_BINDIR}"
  QUAX_INSTALLED_LOCALE_DIR="${QUAX_INSTALLED_LOCALE_DIR}"
  QUAX_LOCALE_FROM_BINDIR="${QUAX_LOCALE_FROM_BINDIR}")
