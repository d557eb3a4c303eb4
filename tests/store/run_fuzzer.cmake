# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the mark file fuzzer for SECONDS seconds: new inputs go to CORPUS (in the build tree),
# the seed files are only read.
file(MAKE_DIRECTORY ${CORPUS})
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=8192
          -print_final_stats=1 ${CORPUS} ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a fault (exit status ${result}); its input is saved in the working directory")
endif()
