# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Includes inside settings/ run one way: each file belongs to a unit, and a
# unit includes only units of a lower level, so that the file readers never
# reach up into the key table or the place of the file.
#   cmake -DDIR=<settings folder> -P Layers.cmake
set(units
  "0 profile Profile ProfileInt"
  "1 errors SettingsErrors"
  "1 bytes PathBytes"
  "1 walk FileWalk"
  "1 log SettingsLog"
  "2 walktext FileWalkText"
  "3 ini IniFile"
  "3 place SettingsPath"
  "4 settings Settings SettingsHooks")
foreach(row IN LISTS units)
  string(REPLACE " " ";" row "${row}")
  list(POP_FRONT row level unit)
  foreach(stem IN LISTS row)
    set(unit_of_${stem} ${unit})
    set(level_of_${stem} ${level})
  endforeach()
endforeach()

get_filename_component(DIR "${DIR}" ABSOLUTE)
file(GLOB sources RELATIVE ${DIR} ${DIR}/*.h ${DIR}/*.cpp)
set(faults)
foreach(file IN LISTS sources)
  string(REGEX REPLACE "\\.(h|cpp)$" "" stem ${file})
  if(NOT DEFINED unit_of_${stem})
    list(APPEND faults "${file} belongs to no unit of Layers.cmake")
    continue()
  endif()
  file(STRINGS ${DIR}/${file} includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\\.h\".*" "\\1" header "${line}")
    if(NOT EXISTS ${DIR}/${header}.h OR unit_of_${header} STREQUAL unit_of_${stem})
      continue() # another folder's header, or the file's own unit
    endif()
    if(NOT DEFINED level_of_${header} OR NOT level_of_${header} LESS level_of_${stem})
      list(APPEND faults "${file} (${unit_of_${stem}}) includes ${header}.h (${unit_of_${header}})")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "Includes that run the wrong way:\n  ${faults}")
endif()
