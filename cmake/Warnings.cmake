# Warnings every target of the game and its tools compiles with.
add_library(verdalune_warnings INTERFACE)
target_compile_options(verdalune_warnings INTERFACE -Wall -Wextra)
