# Runs PROGRAM with ARGS and fails unless it ends with the EXPECTED code.
# With FORBIDDEN, it also fails when the program's output says that.
# With DATA_FILE and DATA_SIZE, it also fails unless that file of the data
# folder has that many bytes. With REQUIRED, it fails unless the output says
# that. With NO_DISPLAY, the program starts with no display to open.
if(NO_DISPLAY)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  unset(ENV{SDL_VIDEODRIVER})
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT "${code}" STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "${PROGRAM} ended with ${code}, not ${EXPECTED}\n${out}\n${err}")
endif()
if(DEFINED FORBIDDEN AND "${out}${err}" MATCHES "${FORBIDDEN}")
  message(FATAL_ERROR "${PROGRAM} said \"${FORBIDDEN}\"\n${out}\n${err}")
endif()
if(DEFINED REQUIRED AND NOT "${out}${err}" MATCHES "${REQUIRED}")
  message(FATAL_ERROR "${PROGRAM} did not say \"${REQUIRED}\"\n${out}\n${err}")
endif()
if(DEFINED DATA_FILE)
  if(NOT EXISTS "${DATA_FILE}")
    message(FATAL_ERROR "the data folder lacks ${DATA_FILE}")
  endif()
  file(SIZE "${DATA_FILE}" size)
  if(NOT size EQUAL DATA_SIZE)
    message(FATAL_ERROR "${DATA_FILE} has ${size} bytes, not ${DATA_SIZE}")
  endif()
endif()
