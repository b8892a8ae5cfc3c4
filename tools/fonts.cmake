# SPDX-License-Identifier: GPL-3.0-or-later
# The font datafiles, one per resolution, rendered from free scalable faces
# with FreeType.
find_package(Freetype REQUIRED)
find_file(QUAX_DISPLAY_FACE Play-Bold.ttf PATHS /usr/share/fonts/truetype/play REQUIRED NO_DEFAULT_PATH)
find_file(QUAX_SMALL_FACE DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
find_file(QUAX_FIXED_FACE DejaVuSansMono-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)

# The one datafile writer of the data tools, shared with the sprite builder.
add_library(quax_datafile_writer STATIC ${CMAKE_CURRENT_LIST_DIR}/art/datafile_writer.cpp)
target_include_directories(quax_datafile_writer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quax_datafile_writer PUBLIC PkgConfig::ALLEGRO)

add_executable(make_fonts
  ${CMAKE_CURRENT_LIST_DIR}/fonts/make_fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/glyph_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts/font_object.cpp)
target_link_libraries(make_fonts PRIVATE quax_datafile_writer Freetype::Freetype)
target_compile_definitions(make_fonts PRIVATE
  QUAX_DISPLAY_FACE="${QUAX_DISPLAY_FACE}"
  QUAX_SMALL_FACE="${QUAX_SMALL_FACE}"
  QUAX_FIXED_FACE="${QUAX_FIXED_FACE}")

add_custom_command(
  OUTPUT ${QUAX_DATA_DIR}/fonts.dat ${QUAX_DATA_DIR}/fonts05.dat
  COMMAND make_fonts ${QUAX_DATA_DIR}/fonts.dat ${QUAX_DATA_DIR}/fonts05.dat
  DEPENDS make_fonts ${QUAX_DISPLAY_FACE} ${QUAX_SMALL_FACE} ${QUAX_FIXED_FACE}
  COMMENT "Rendering the fonts"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${QUAX_DATA_DIR}/fonts.dat ${QUAX_DATA_DIR}/fonts05.dat)

# A sheet of every font in the game's palette, to look at (not part of the data).
add_executable(font_sheet ${CMAKE_CURRENT_LIST_DIR}/fonts/font_sheet.cpp)
target_link_libraries(font_sheet PRIVATE quax_core)

# The sheets, in the palette of the sprite files, beside the sprite sheets.
set(QUAX_FONT_SHEET_DIR ${CMAKE_BINARY_DIR}/sheets)
file(MAKE_DIRECTORY ${QUAX_FONT_SHEET_DIR})
foreach(res 640 320)
  # The low-resolution sheet is shown at twice its size, as on a screen.
  if(res EQUAL 640)
    set(suffix "")
    set(zoom 100%)
  else()
    set(suffix 05)
    set(zoom 200%)
  endif()
  set(sheet ${QUAX_FONT_SHEET_DIR}/fonts-${res})
  add_custom_command(
    OUTPUT ${sheet}.png
    COMMAND font_sheet ${QUAX_DATA_DIR}/fonts${suffix}.dat ${QUAX_DATA_DIR}/sprites${suffix}.dat ${res} ${sheet}.pcx
    COMMAND /usr/bin/convert ${sheet}.pcx -scale ${zoom} -strip ${sheet}.png
    DEPENDS font_sheet ${QUAX_DATA_DIR}/fonts${suffix}.dat ${QUAX_DATA_DIR}/sprites${suffix}.dat
    COMMENT "Drawing the ${res}x font sheet"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${sheet}.png)
endforeach()
