# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Removes every file listed in MANIFEST, then the list itself, and the
# program's own folders (share/orvtimer, share/doc/orvtimer) once empty.
# Folders others share (share/applications, the icon theme's) stay.
# usage: cmake -DMANIFEST=<install_manifest.txt> -P Uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(STATUS "Nothing to uninstall: ${MANIFEST} is missing")
  return()
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
      message(FATAL_ERROR "Cannot remove ${file}")
    endif()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder MATCHES "/orvtimer(/|$)" AND IS_DIRECTORY "${folder}")
    file(GLOB left "${folder}/*" "${folder}/.*")
    if(left)
      break()
    endif()
    message(STATUS "Removing ${folder}")
    file(REMOVE_RECURSE "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
file(REMOVE "${MANIFEST}")
