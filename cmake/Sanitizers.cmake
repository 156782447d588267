# The game and its tests link this; the data generators do not, so they stay fast
# even in the sanitized test build.
add_library(verdalune_sanitize INTERFACE)
if(VERDALUNE_SANITIZE)
  target_compile_options(verdalune_sanitize INTERFACE
    -O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(verdalune_sanitize INTERFACE -fsanitize=address,undefined)
endif()

# Generators are always built optimised, whatever the build type.
add_library(verdalune_tool_opts INTERFACE)
target_compile_options(verdalune_tool_opts INTERFACE -O2)
