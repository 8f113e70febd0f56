# Runs PROGRAM with ARGS and fails unless it ends with the EXPECTED code.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT "${code}" STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} ended with ${code}, not ${EXPECTED}\n${out}\n${err}")
endif()
