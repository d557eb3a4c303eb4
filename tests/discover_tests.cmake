# SPDX-License-Identifier: GPL-3.0-or-later
# tolve_discover_tests(<target> PREFIX <prefix> LABELS <label>... [ENVIRONMENT <value>]
#                      [ARGS <argument>...]):
# each GoogleTest case of <target> registered in CTest as <prefix>.<Suite>.<Case>, carrying
# every label given, and run with the arguments given (Qt's own, such as -platform). gtest_discover_tests would split a list of labels into separate property
# names, so the labels are set by a file CTest reads after the discovered cases.
include(GoogleTest)

function(tolve_discover_tests target)
  cmake_parse_arguments(arg "" "PREFIX;ENVIRONMENT" "LABELS;ARGS" ${ARGN})
  set(environment)
  if(arg_ENVIRONMENT)
    set(environment PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  set(extra_args)
  if(arg_ARGS)
    set(extra_args EXTRA_ARGS ${arg_ARGS})
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}." TEST_LIST ${target}_cases ${environment}
                       ${extra_args} DISCOVERY_TIMEOUT 30)
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${labels_file}
       "if(${target}_cases)\n"
       "  set_tests_properties(\${${target}_cases} PROPERTIES LABELS \"${arg_LABELS}\")\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endfunction()
