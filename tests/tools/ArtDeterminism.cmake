# Draws the whole image set into a fresh folder, compares every file with the one the build
# drew into the data folder, then draws again over it and expects nothing to be rewritten.
file(REMOVE_RECURSE ${RERUN_DIR})
execute_process(COMMAND ${ARTGEN} ${RERUN_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "artgen failed: ${result}")
endif()

file(GLOB_RECURSE drawn RELATIVE ${RERUN_DIR} ${RERUN_DIR}/Images/*.png ${RERUN_DIR}/Images/*.jpg)
list(LENGTH drawn count)
if(count EQUAL 0)
  message(FATAL_ERROR "artgen drew nothing")
endif()
foreach(file IN LISTS drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${RERUN_DIR}/${file} ${DATA_DIR}/${file}
                  RESULT_VARIABLE different)
  if(different)
    message(SEND_ERROR "${file} differs between two runs")
  endif()
endforeach()

execute_process(COMMAND ${ARTGEN} ${RERUN_DIR} OUTPUT_VARIABLE again)
if(NOT again MATCHES "artgen: 0 of ")
  message(SEND_ERROR "a second run over complete files rewrote some: ${again}")
endif()
file(REMOVE_RECURSE ${RERUN_DIR})
message(STATUS "${count} images drawn twice with the same bytes")
