# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Removes every file listed in MANIFEST, then the list itself.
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
endforeach()
file(REMOVE "${MANIFEST}")
