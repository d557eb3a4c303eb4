# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one probe of the layers and checks how it ends: a header that must be found builds,
# and one that must not fails for want of that very header in the probe, not for any other
# fault (a wrong flag, a broken lower layer).
#   cmake -DBUILD_DIR=<build> -DTARGET=<probe target> -DPROBE=<its source's name>
#         -DHEADER=<layer/x.h> -DEXPECT=found|missing -P build_probe.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REPLACE "." "\\." header ${HEADER})
string(REPLACE "." "\\." probe ${PROBE})
# GCC's words, then clang's.
set(no_such_header "${probe}:[0-9]+:[0-9]+: fatal error: (${header}: No such file or directory|'${header}' file not found)")
if(EXPECT STREQUAL "found")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should build, including ${HEADER}:\n${output}")
  endif()
elseif(EXPECT STREQUAL "missing")
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} built, though ${HEADER} is of a layer it must not see")
  endif()
  if(NOT output MATCHES "${no_such_header}")
    message(FATAL_ERROR "${TARGET} failed, but not for want of ${HEADER}:\n${output}")
  endif()
else()
  message(FATAL_ERROR "EXPECT is found or missing, not '${EXPECT}'")
endif()
