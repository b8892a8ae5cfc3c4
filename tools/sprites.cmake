# The palette and every sprite, drawn by a program at both resolutions:
# sprites.dat (640x480) and sprites05.dat (320x240) in the data directory,
# and a contact sheet of each under build/sheets for looking at the art.
file(GLOB QUAX_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*.cpp)
add_executable(make_sprites ${QUAX_ART_SOURCES})
target_include_directories(make_sprites PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(make_sprites PRIVATE PkgConfig::ALLEGRO m)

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
