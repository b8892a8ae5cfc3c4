# SPDX-License-Identifier: GPL-3.0-or-later
# The translations: the template made from the sources (the tree test
# `tree_pot` says when po/quax.pot lags behind), and each po/<lang>.po
# compiled into the build's locale folder, where the game finds it beside
# the program, as an install finds share/locale.
find_program(QUAX_XGETTEXT xgettext REQUIRED)
find_program(QUAX_MSGFMT msgfmt REQUIRED)
file(GLOB QUAX_TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
  ${CMAKE_SOURCE_DIR}/src/*/*.cpp ${CMAKE_SOURCE_DIR}/src/*/*.h)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/po/quax.pot
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/po
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-pot ${CMAKE_BINARY_DIR}/po/quax.pot
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS ${QUAX_TEXT_SOURCES} ${CMAKE_SOURCE_DIR}/scripts/make-pot
  COMMENT "Making the translations' template"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${CMAKE_BINARY_DIR}/po/quax.pot)

set(QUAX_LANGUAGES de fr)
set(QUAX_LOCALE_BUILD_DIR ${CMAKE_BINARY_DIR}/locale)
foreach(lang ${QUAX_LANGUAGES})
  set(catalog ${QUAX_LOCALE_BUILD_DIR}/${lang}/LC_MESSAGES/quax.mo)
  add_custom_command(
    OUTPUT ${catalog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUAX_LOCALE_BUILD_DIR}/${lang}/LC_MESSAGES
    COMMAND ${QUAX_MSGFMT} --check -o ${catalog} ${CMAKE_SOURCE_DIR}/po/${lang}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po
    COMMENT "Compiling the ${lang} translation"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${catalog})
  set_property(GLOBAL APPEND PROPERTY QUAX_CATALOGS ${lang})
endforeach()
set_property(GLOBAL PROPERTY QUAX_LOCALE_BUILD_DIR ${QUAX_LOCALE_BUILD_DIR})
