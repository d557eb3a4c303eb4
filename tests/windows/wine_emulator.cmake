# SPDX-License-Identifier: GPL-3.0-or-later
# The cross build's test programs run under Wine: CMAKE_CROSSCOMPILING_EMULATOR puts
# wine_run.py before each of them, for their tests and for GoogleTest's listing of the cases
# alike. Their DLLs come from Qt's bin folder and the compiler's runtime folders. The build's
# private prefix is made here, once, so that no listing waits for it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_tolve_dll_dirs)
get_target_property(_tolve_qt_core Qt6::Core LOCATION)
get_filename_component(_tolve_dir "${_tolve_qt_core}" DIRECTORY)
list(APPEND _tolve_dll_dirs --dll-dir "${_tolve_dir}")
foreach(_tolve_dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_tolve_dll}
                  OUTPUT_VARIABLE _tolve_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_tolve_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${_tolve_dll} is")
  endif()
  get_filename_component(_tolve_dir "${_tolve_path}" DIRECTORY)
  get_filename_component(_tolve_dir "${_tolve_dir}" REALPATH)
  list(APPEND _tolve_dll_dirs --dll-dir "${_tolve_dir}")
endforeach()

set(TOLVE_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
set(TOLVE_WINE_PREFIX_TOOL ${CMAKE_CURRENT_LIST_DIR}/wine_prefix.py)
set(CMAKE_CROSSCOMPILING_EMULATOR ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wine_run.py
    --wine-dir ${TOLVE_WINE_DIR} ${_tolve_dll_dirs} --)
# For a test program whose windows must really show (Qt's Windows platform): each run gets a
# prefix, a server and an Xvfb of its own (the target's CROSSCOMPILING_EMULATOR).
set(TOLVE_WINE_DISPLAY_EMULATOR ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wine_run.py
    --wine-dir ${TOLVE_WINE_DIR} ${_tolve_dll_dirs} --display --)

if(NOT IS_DIRECTORY ${TOLVE_WINE_DIR}/tests)
  message(STATUS "Making the Wine prefix of the tests in ${TOLVE_WINE_DIR}")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${TOLVE_WINE_PREFIX_TOOL} make ${TOLVE_WINE_DIR}
                  RESULT_VARIABLE _tolve_rc)
  if(NOT _tolve_rc EQUAL 0)
    message(FATAL_ERROR "The Wine prefix of the tests could not be made")
  endif()
endif()

# tolve_wine_tests_ended(<folder>...): every test of those folders (and of theirs) requires the
# fixture wine_tests, whose cleanup, windows.wine_ended, ends the shared prefix's Wine processes
# after the last of them. GoogleTest's cases are known only once CTest has listed them, so a
# file CTest reads after the listings names them, by the lists gtest_discover_tests leaves.
function(tolve_wine_tests_ended)
  foreach(folder IN LISTS ARGN)
    get_filename_component(folder ${folder} ABSOLUTE)
    set(content "")
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        string(APPEND content "foreach(_list ${target}_TESTS ${target}_cases ${target}_normal_user)\n"
                              "  if(\${_list})\n"
                              "    set_tests_properties(\${\${_list}} PROPERTIES FIXTURES_REQUIRED wine_tests)\n"
                              "  endif()\n"
                              "endforeach()\n")
      endif()
    endforeach()
    get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
    foreach(test IN LISTS tests)
      string(APPEND content "set_tests_properties([==[${test}]==] PROPERTIES FIXTURES_REQUIRED wine_tests)\n")
    endforeach()
    string(MD5 name ${folder})
    set(file ${TOLVE_WINE_DIR}/fixture-${name}.cmake)
    file(WRITE ${file} "${content}")
    set_property(DIRECTORY ${folder} APPEND PROPERTY TEST_INCLUDE_FILES ${file})
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    if(subfolders)
      tolve_wine_tests_ended(${subfolders})
    endif()
  endforeach()
endfunction()
