# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog, with this release's version and date from project(), and
# its releases as AppStream <release> elements for the metainfo
# (QUAX_RELEASES_XML): each entry's version, its date and its items.
execute_process(COMMAND date -u -R -d "${QUAX_RELEASE_DATE}"
  OUTPUT_VARIABLE QUAX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${generated}/changelog @ONLY)

# The item being read, as a list item of the release's XML (items hold
# semicolons, so they are kept as text, never as a CMake list).
macro(end_item)
  if(item)
    string(REPLACE "&" "&amp;" item "${item}")
    string(REPLACE "<" "&lt;" item "${item}")
    string(REPLACE ">" "&gt;" item "${item}")
    string(APPEND items "          <li>${item}</li>\n")
    set(item "")
  endif()
endmacro()

file(STRINGS ${generated}/changelog changelog)
set(QUAX_RELEASES_XML "")
set(version "")
set(items "")
set(item "")
foreach(line IN LISTS changelog)
  if(line MATCHES "^quax \\(([^)]+)\\)")
    set(version "${CMAKE_MATCH_1}")
    set(items "")
  elseif(line MATCHES "^  \\* (.*)$")
    end_item()
    set(item "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^    (.*)$")
    string(APPEND item " ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ -- .*>  (.*)$")
    end_item()
    execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%Y-%m-%d
      OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND QUAX_RELEASES_XML "    <release version=\"${version}\" date=\"${date}\">\n"
      "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n    </release>\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" QUAX_RELEASES_XML "${QUAX_RELEASES_XML}")
