# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the install at its start (QUAX_RECORD_STEP before) and at its
# end (after): writes the record of what this install wrote, which
# uninstall.cmake reads. The record lies in QUAX_INSTALL_RECORD_DIR, named
# as CMake names its manifest: install_record.txt for a whole install,
# install_record_<component>.txt for one component. Its lines:
#   file <SHA-256> <path>   a file written, with its contents' hash
#   folder <path>           a folder that did not exist before
# A folder that a previous install of the same record made below the same
# prefix counts as made while it is there.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(QUAX_RECORD_STEP STREQUAL "before")
  file(STRINGS "${QUAX_INSTALL_FOLDERS_FILE}" quax_folders)
  set(QUAX_MISSING_FOLDERS)
  foreach(folder ${quax_folders})
    set(path "${prefix}/${folder}")
    while(NOT EXISTS "${path}" AND NOT path STREQUAL "/" AND NOT path STREQUAL "")
      list(APPEND QUAX_MISSING_FOLDERS "${path}")
      get_filename_component(path "${path}" DIRECTORY)
    endwhile()
  endforeach()
  return()
endif()

if(CMAKE_INSTALL_COMPONENT)
  set(record "${QUAX_INSTALL_RECORD_DIR}/install_record_${CMAKE_INSTALL_COMPONENT}.txt")
else()
  set(record "${QUAX_INSTALL_RECORD_DIR}/install_record.txt")
endif()
set(made)
if(EXISTS "${record}")
  file(STRINGS "${record}" earlier REGEX "^folder ")
  foreach(line ${earlier})
    string(SUBSTRING "${line}" 7 -1 path)
    string(FIND "${path}/" "${prefix}/" at)
    if(at EQUAL 0)
      list(APPEND made "${path}")
    endif()
  endforeach()
endif()
list(APPEND made ${QUAX_MISSING_FOLDERS})
list(REMOVE_DUPLICATES made)
set(lines)
# The manifest names the files without the DESTDIR they went below.
foreach(file ${CMAKE_INSTALL_MANIFEST_FILES})
  set(file "$ENV{DESTDIR}${file}")
  file(SHA256 "${file}" hash)
  string(APPEND lines "file ${hash} ${file}\n")
endforeach()
foreach(path ${made})
  if(IS_DIRECTORY "${path}")
    string(APPEND lines "folder ${path}\n")
  endif()
endforeach()
file(WRITE "${record}" "${lines}")
