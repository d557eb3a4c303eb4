# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows icon holds every size of the icon, in order, with the very pixels of the PNG
# rendered for that size: rows the right way up, colours in their order, transparency kept.
# Read back by ImageMagick, a reader of its own. Run by CTest with -DICO, PNG_DIR, STEM,
# SIZES (comma separated), IDENTIFY and COMPARE.

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" sizes "${SIZES}")
execute_process(COMMAND ${IDENTIFY} -format "%wx%h\n" "${ICO}" RESULT_VARIABLE result OUTPUT_VARIABLE found
                ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${ICO} does not read as an icon: ${error}")
endif()
string(STRIP "${found}" found)
string(REPLACE "\n" ";" found "${found}")
set(expected)
foreach(size IN LISTS sizes)
  list(APPEND expected ${size}x${size})
endforeach()
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "${ICO} holds the sizes ${found}, not ${expected}")
endif()

set(problems)
set(index 0)
foreach(size IN LISTS sizes)
  set(png "${PNG_DIR}/${size}x${size}/${STEM}.png")
  # The number of pixels that differ goes to standard error.
  execute_process(COMMAND ${COMPARE} -metric AE "${ICO}[${index}]" "${png}" null:
                  ERROR_VARIABLE differing OUTPUT_QUIET)
  string(STRIP "${differing}" differing)
  if(NOT differing STREQUAL "0")
    list(APPEND problems "the ${size} pixel picture differs from ${png} in ${differing} pixels")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${ICO}:\n  ${text}")
endif()
