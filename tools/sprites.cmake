# SPDX-License-Identifier: GPL-3.0-or-later
# The art tool: the palette and every sprite, drawn by a program at both
# resolutions: sprites.dat (640x480) and sprites05.dat (320x240) in the data
# directory, and a contact sheet of each under build/sheets for looking at
# the art. A second program draws the program's icon from the same art at
# the sizes desktops ask for, as PNG files under build/icons.
find_package(PNG REQUIRED)
file(GLOB QUAX_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*.cpp)
list(FILTER QUAX_ART_SOURCES EXCLUDE REGEX "/make_[a-z_]+\\.cpp$")
add_library(quax_art STATIC ${QUAX_ART_SOURCES})
target_include_directories(quax_art PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quax_art PUBLIC quax_game_facts PkgConfig::ALLEGRO PNG::PNG m)

add_executable(make_sprites ${CMAKE_CURRENT_SOURCE_DIR}/art/make_sprites.cpp)
target_link_libraries(make_sprites PRIVATE quax_art)
add_executable(make_icons ${CMAKE_CURRENT_SOURCE_DIR}/art/make_icons.cpp)
target_link_libraries(make_icons PRIVATE quax_art)
# The window's icon, as a source of the program (see the top-level file).
add_executable(make_window_icon ${CMAKE_CURRENT_SOURCE_DIR}/art/make_window_icon.cpp)
target_link_libraries(make_window_icon PRIVATE quax_art)

set(QUAX_SHEET_DIR ${CMAKE_BINARY_DIR}/sheets)
file(MAKE_DIRECTORY ${QUAX_SHEET_DIR})
foreach(res 640 320)
  if(res EQUAL 640)
    set(scale 1)
    set(dat ${QUAX_DATA_DIR}/sprites.dat)
  else()
    set(scale 0.5)
    set(dat ${QUAX_DATA_DIR}/sprites05.dat)
  endif()
  set(sheet ${QUAX_SHEET_DIR}/sprites-${res})
  add_custom_command(
    OUTPUT ${dat} ${sheet}.png
    COMMAND make_sprites ${scale} ${dat} ${sheet}.bmp
    COMMAND /usr/bin/convert ${sheet}.bmp -strip ${sheet}.png
    DEPENDS make_sprites
    COMMENT "Drawing the ${res}x sprites"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${dat} ${sheet}.png)
endforeach()

# build/icons/<size>x<size>/quax.png, laid out as the icon theme folders.
foreach(size ${QUAX_ICON_SIZES})
  set(icon ${QUAX_ICON_DIR}/${size}x${size}/quax.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUAX_ICON_DIR}/${size}x${size}
    COMMAND make_icons ${size} ${icon}
    DEPENDS make_icons
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${icon})
endforeach()
