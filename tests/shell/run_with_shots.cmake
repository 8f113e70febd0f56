# Runs PROGRAM headless with SCRIPT and the data folder DATA, taking its
# frames into FOLDER/shots, which the program makes, and fails unless it
# ends with exit code 1 and every frame of EXPECTED_SHOTS is what the script
# took.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${PROGRAM} --headless --script ${SCRIPT} --data-dir ${DATA} --shots ${FOLDER}/shots
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT "${code}" STREQUAL "1")
  message(FATAL_ERROR "${PROGRAM} ended with ${code}, not 1\n${out}\n${err}")
endif()
file(GLOB taken RELATIVE ${FOLDER}/shots ${FOLDER}/shots/*.png)
if("$ENV{OSK_REGENERATE}" STREQUAL "1")
  file(MAKE_DIRECTORY ${EXPECTED_SHOTS})
  foreach(shot ${taken})
    file(COPY_FILE ${FOLDER}/shots/${shot} ${EXPECTED_SHOTS}/${shot})
  endforeach()
  return()
endif()
file(GLOB expected RELATIVE ${EXPECTED_SHOTS} ${EXPECTED_SHOTS}/*.png)
if(NOT expected)
  message(FATAL_ERROR "no expected frames in ${EXPECTED_SHOTS}")
endif()
foreach(shot ${expected})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED_SHOTS}/${shot} ${FOLDER}/shots/${shot}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "the frame ${shot} differs from ${EXPECTED_SHOTS}/${shot}")
  endif()
endforeach()
