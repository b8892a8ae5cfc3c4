# SPDX-License-Identifier: GPL-3.0-or-later
# The small synthesizer of the effect samples, which the music tool's drums
# are made with too.
add_library(quax_synth STATIC ${CMAKE_CURRENT_LIST_DIR}/sounds/synth.cpp)
target_include_directories(quax_synth PUBLIC ${CMAKE_CURRENT_LIST_DIR})

# The game's samples, synthesized: sounds.dat in the data directory.
add_executable(make_sounds
  ${CMAKE_CURRENT_LIST_DIR}/sounds/make_sounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sounds/game_sounds.cpp)
target_link_libraries(make_sounds PRIVATE quax_datafile_writer quax_synth quax_game_facts m)

add_custom_command(
  OUTPUT ${QUAX_DATA_DIR}/sounds.dat
  COMMAND make_sounds ${QUAX_DATA_DIR}/sounds.dat
  DEPENDS make_sounds
  COMMENT "Synthesizing the sounds"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${QUAX_DATA_DIR}/sounds.dat)
