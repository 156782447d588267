# The layers of the game, bottom up: a folder of src/ may include its own files and those of
# the folders below it, never those beside or above it, and its library links only the
# libraries below it, so every dependency runs one way. Only the platform layer includes the
# system's libraries.
#   cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
# Each folder with its layer, numbered from the bottom.
set(layers
  platform=0
  engine=1
  audio=2
  board=3 story=3 ui=3
  decor=4 effects=4 features=4
  bonus=5 bosses=5 progression=5
  controller=6
  sandbox=7)
set(system_headers "SDL[^>]*|png\\.h|jpeglib\\.h")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give the source folder: -DSOURCE_DIR=<src>")
endif()

foreach(entry IN LISTS layers)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 folder)
  list(GET pair 1 rank_${folder})
endforeach()

set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(SORT folders)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  if(NOT DEFINED rank_${folder})
    string(APPEND faults "src/${folder}/ has no layer yet: add it to the table in CheckLayers.cmake\n")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/([^\"]+)\"")
        set(used ${CMAKE_MATCH_1})
        if(NOT DEFINED rank_${used})
          string(APPEND faults "src/${source} includes ${used}/${CMAKE_MATCH_2}, a folder without a layer\n")
        elseif(NOT used STREQUAL folder AND NOT rank_${used} LESS rank_${folder})
          string(APPEND faults "src/${source} includes ${used}/${CMAKE_MATCH_2}: ${used} is not below ${folder}\n")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(${system_headers})>" AND NOT folder STREQUAL "platform")
        string(APPEND faults "src/${source} includes <${CMAKE_MATCH_1}>: only the platform layer talks to the system's libraries\n")
      endif()
    endforeach()
  endforeach()
  # The folder's library links only what lies below it.
  if(EXISTS ${SOURCE_DIR}/${folder}/CMakeLists.txt)
    file(READ ${SOURCE_DIR}/${folder}/CMakeLists.txt build)
    string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" links "${build}")
    foreach(link IN LISTS links)
      string(REGEX MATCHALL "verdalune_[a-z_]+" libraries "${link}")
      list(POP_FRONT libraries target)
      foreach(library IN LISTS libraries)
        string(REGEX REPLACE "^verdalune_" "" used ${library})
        if(DEFINED rank_${used} AND NOT used STREQUAL folder AND NOT rank_${used} LESS rank_${folder})
          string(APPEND faults "src/${folder}/CMakeLists.txt links ${target} to ${library}: ${used} is not below ${folder}\n")
        endif()
      endforeach()
    endforeach()
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "Dependencies against the layers:\n${faults}")
endif()
message(STATUS "Every include and every link runs down the layers.")
