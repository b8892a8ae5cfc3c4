# Run by CPack on the staged install before it makes the package: compresses
# the manual page and the changelog as Debian policy asks, without names or
# time stamps in the gzip header so that the package is reproducible.
file(GLOB_RECURSE documents "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/quax.6" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/changelog")
list(FILTER documents INCLUDE REGEX "/man6/quax\\.6$|/doc/quax/changelog$")
if(NOT documents)
  message(FATAL_ERROR "No manual page or changelog under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(document ${documents})
  execute_process(COMMAND gzip -9 -n -f "${document}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
