# SPDX-License-Identifier: GPL-3.0-or-later
# The level compiler and the game's level images: each data/levels/NAME.txt
# becomes levels/NAME.pcx in the data directory. The build checks every level
# and prints its figures; a played level must end with a reachable boss.
add_library(quax_level_source STATIC
  ${CMAKE_CURRENT_LIST_DIR}/levels/level_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levels/level_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/levels/tile_kind.cpp)
target_include_directories(quax_level_source PUBLIC ${CMAKE_CURRENT_LIST_DIR}/levels)
# Tile type bytes are read through the game's own TILE.
target_link_libraries(quax_level_source PUBLIC quax_core)

add_executable(quax_levelc ${CMAKE_CURRENT_LIST_DIR}/levels/levelc.cpp)
target_link_libraries(quax_levelc PRIVATE quax_level_source)
# Tests run the compiler from here, beside the game program.
set_target_properties(quax_levelc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(QUAX_LEVEL_SOURCES ${CMAKE_SOURCE_DIR}/data/levels)
file(MAKE_DIRECTORY ${QUAX_DATA_DIR}/levels)
set(check_commands)
foreach(name startlevel level00 level01 level02 level03 level04 level05)
  if(name STREQUAL "startlevel")
    set(boss_flag)
  else()
    set(boss_flag --boss)
  endif()
  set(image ${QUAX_DATA_DIR}/levels/${name}.pcx)
  add_custom_command(OUTPUT ${image}
    COMMAND quax_levelc --check ${boss_flag} ${QUAX_LEVEL_SOURCES}/${name}.txt ${image}
    DEPENDS quax_levelc ${QUAX_LEVEL_SOURCES}/${name}.txt
    COMMENT "Level ${name}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${image})
  list(APPEND check_commands COMMAND quax_levelc --check ${boss_flag} ${QUAX_LEVEL_SOURCES}/${name}.txt)
endforeach()

# `cmake --build build --target check_levels`: every level's figures and
# faults, without writing images.
add_custom_target(check_levels ${check_commands} VERBATIM)
