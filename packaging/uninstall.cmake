# DESTDIR=<as for the install> cmake -DMANIFEST=<install_manifest.txt> -P uninstall.cmake
# Removes the files an install listed in its manifest, below the same
# DESTDIR, then those of their folders that are the game's own (share/quax,
# its levels, doc/quax) once they are empty.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} does not exist")
endif()
file(STRINGS "${MANIFEST}" listed)
set(folders)
foreach(file ${listed})
  set(file "$ENV{DESTDIR}${file}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  if(folder MATCHES "/quax(/levels)?$")
    list(APPEND folders "${folder}")
  endif()
endforeach()
# Deepest first, so share/quax/levels goes before share/quax.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  if(IS_DIRECTORY "${folder}" AND NOT left)
    file(REMOVE_RECURSE "${folder}")
  endif()
endforeach()
