# A copy of the build's sounds and music with two files deleted and one that no table names:
# soundgen --missing makes exactly the two again, with the same bytes, removes the stray one,
# and a second run finds nothing to do.
file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${DATA_DIR}/Sounds ${DATA_DIR}/Music DESTINATION ${WORK_DIR})
file(REMOVE ${WORK_DIR}/Sounds/FruitMatch.ogg ${WORK_DIR}/Music/GameOver.ogg)
file(WRITE ${WORK_DIR}/Sounds/Retired.ogg "")

execute_process(COMMAND ${SOUNDGEN} ${WORK_DIR} ${SCORES} --missing RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "soundgen --missing failed: ${result}")
endif()
if(NOT output MATCHES "soundgen: 2 of [0-9]+ files made")
  message(SEND_ERROR "soundgen --missing made other than the two missing files: ${output}")
endif()
foreach(file IN ITEMS Sounds/FruitMatch.ogg Music/GameOver.ogg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${file} ${DATA_DIR}/${file}
                  RESULT_VARIABLE different)
  if(different)
    message(SEND_ERROR "${file} was not made again as it was")
  endif()
endforeach()
if(EXISTS ${WORK_DIR}/Sounds/Retired.ogg)
  message(SEND_ERROR "a sound that no table names stayed in the folder")
endif()

execute_process(COMMAND ${SOUNDGEN} ${WORK_DIR} ${SCORES} --missing OUTPUT_VARIABLE again)
if(NOT again STREQUAL "")
  message(SEND_ERROR "a second run over complete files did something: ${again}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
