# Runs GENERATOR into FRESH and fails unless FRESH equals COMMITTED.
execute_process(COMMAND ${GENERATOR} OUTPUT_FILE ${FRESH} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FRESH} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what MPFR gives now; see ${FRESH}")
endif()
