# The layer check itself: on a small source tree with one fault of each kind it must fail and
# name every one of them.
#   cmake -DCHECK=<CheckLayers.cmake> -DSOURCE_DIR=<fixture src> -P CheckLayersCatches.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with faults: ${output}")
endif()
foreach(expected
    "src/platform/Upward.h includes audio/AudioBackend.h: audio is not below platform"
    "src/engine/Window.cpp includes <SDL.h>: only the platform layer"
    "src/engine/CMakeLists.txt links verdalune_engine to verdalune_board: board is not below engine")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check missed: ${expected}\nIt said: ${output}")
  endif()
endforeach()
