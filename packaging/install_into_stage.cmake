# SPDX-License-Identifier: GPL-3.0-or-later
# For the install checks run by CTest: installs BUILD_DIR afresh into STAGE_DIR, as a user's
# `cmake --install` would, whatever DESTDIR the caller's environment holds.

file(REMOVE_RECURSE "${STAGE_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
