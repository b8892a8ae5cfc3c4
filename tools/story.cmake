# SPDX-License-Identifier: GPL-3.0-or-later
# The intro's story is written by hand; the build copies it into the data
# directory beside the datafiles.
add_custom_command(
  OUTPUT ${QUAX_DATA_DIR}/story.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/story.txt ${QUAX_DATA_DIR}/story.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/data/story.txt
  COMMENT "Copying the story")
set_property(GLOBAL APPEND PROPERTY QUAX_DATA_OUTPUTS ${QUAX_DATA_DIR}/story.txt)
