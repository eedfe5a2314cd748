# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Orvane Pro developers
# Fails when a .ts file still has a text without translation, or one the
# sources no longer have. TS_FILES: the files, ;-separated.
foreach(ts IN LISTS TS_FILES)
  file(STRINGS ${ts} open REGEX "type=\"(unfinished|vanished|obsolete)\"")
  if(open)
    list(LENGTH open count)
    message(SEND_ERROR "${ts}: ${count} text(s) unfinished or no longer in the sources")
  endif()
endforeach()
