# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DRECORD=<install_record.txt> -P uninstall.cmake
# Takes away what the install that wrote the record installed (see
# install_record.cmake): each file it wrote that still holds what it wrote
# (one changed since, such as a piece of music a player put in its place,
# is kept and named), then each folder it made that is left empty, the
# deepest first. Nothing else is touched.
if(NOT EXISTS "${RECORD}")
  message(FATAL_ERROR "Nothing to uninstall: ${RECORD} does not exist")
endif()
file(STRINGS "${RECORD}" lines)
set(folders)
foreach(line ${lines})
  if(line MATCHES "^file ([0-9a-f]+) (.*)$")
    set(hash "${CMAKE_MATCH_1}")
    set(file "${CMAKE_MATCH_2}")
    if(IS_SYMLINK "${file}" OR IS_DIRECTORY "${file}")
      message(STATUS "Keeping ${file}: no longer the file installed")
    elseif(EXISTS "${file}")
      file(SHA256 "${file}" now)
      if(now STREQUAL hash)
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
      else()
        message(STATUS "Keeping ${file}: changed since the install")
      endif()
    endif()
  elseif(line MATCHES "^folder (.*)$")
    list(APPEND folders "${CMAKE_MATCH_1}")
  endif()
endforeach()
# Deeper folders have longer names than the folders holding them.
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT left)
    message(STATUS "Removing the folder ${folder}")
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
