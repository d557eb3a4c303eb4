# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows build into a scratch folder, as the portable copy and the installer
# are laid out, and checks that it runs by itself: the platform and style plugins Qt loads
# by name and libical's time zones are there, and every DLL that a program or DLL in it
# imports is either beside tolve.exe (where Windows looks first, for the plugins too) or one
# of the system's own. What
# the system has is read from Wine's DLLs for 64-bit Windows; api-ms-win-* names are API sets,
# which the loader maps without a file. Run by CTest with -DBUILD_DIR, STAGE_DIR, OBJDUMP and
# SYSTEM_DLL_DIR.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../install_into_stage.cmake)

set(problems)
# libical's list of time zones and one of them, which the program reads from beside it.
foreach(needed tolve.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll zoneinfo/zones.tab
               zoneinfo/Pacific/Auckland.ics)
  if(NOT EXISTS "${STAGE_DIR}/${needed}")
    list(APPEND problems "missing ${needed}")
  endif()
endforeach()

file(GLOB beside RELATIVE "${STAGE_DIR}" "${STAGE_DIR}/*.dll")
string(TOLOWER "${beside}" beside)
file(GLOB system RELATIVE "${SYSTEM_DLL_DIR}" "${SYSTEM_DLL_DIR}/*.dll")
string(TOLOWER "${system}" system)
if(NOT system)
  list(APPEND problems "no system DLLs in ${SYSTEM_DLL_DIR}")
endif()

file(GLOB_RECURSE programs "${STAGE_DIR}/*.exe" "${STAGE_DIR}/*.dll")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${OBJDUMP} -p "${program}" RESULT_VARIABLE result OUTPUT_VARIABLE headers ERROR_QUIET)
  if(NOT result EQUAL 0)
    list(APPEND problems "${OBJDUMP} cannot read ${program}")
    continue()
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST beside AND NOT dll IN_LIST system AND NOT dll MATCHES "^api-ms-win-")
      file(RELATIVE_PATH name "${STAGE_DIR}" "${program}")
      list(APPEND problems "${name} needs ${dll}, which is neither beside tolve.exe nor Windows' own")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The Windows install cannot run by itself:\n  ${text}")
endif()
