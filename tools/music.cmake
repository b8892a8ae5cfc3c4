# SPDX-License-Identifier: GPL-3.0-or-later
# The music: each data/music/NAME.txt score becomes music/NAME.xm in the
# data directory, an Extended Module with instruments synthesized by the
# tool, and a piano roll of it, build/sheets/music-NAME.png.
add_executable(make_music
  ${CMAKE_CURRENT_LIST_DIR}/music/make_music.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/score.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/instrument_synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/xm_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/music/piano_roll.cpp)
target_include_directories(make_music PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The piano rolls are written by the art tool's PNG writer.
target_link_libraries(make_music PRIVATE quax_synth quax_art m)
# Tests run the tool from here, beside the game program.
set_target_properties(make_music PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB QUAX_SCORES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/music/*.txt)
file(MAKE_DIRECTORY ${QUAX_DATA_DIR}/music ${CMAKE_BINARY_DIR}/sheets)
foreach(score ${QUAX_SCORES})
  get_filename_component(name ${score} NAME_WE)
  set(module ${QUAX_DATA_DIR}/music/${name}.xm)
  set(roll ${CMAKE_BINARY_DIR}/sheets/music-${name}.png)
  add_custom_command(OUTPUT ${module} ${roll}
    COMMAND make_music ${score} ${module} ${roll}
    DEPENDS make_music ${score}
    COMMENT "Music ${name}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${module} ${roll})
endforeach()
