# SPDX-License-Identifier: GPL-3.0-or-later
# The intro's story is written by hand, once per language (story.txt in
# English, story.<language>.txt for the translations); the build copies
# each into the data directory beside the datafiles.
foreach(story story.txt story.de.txt story.fr.txt)
  add_custom_command(
    OUTPUT ${QUAX_DATA_DIR}/${story}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${story} ${QUAX_DATA_DIR}/${story}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/${story}
    COMMENT "Copying the story ${story}")
  set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${QUAX_DATA_DIR}/${story})
endforeach()
