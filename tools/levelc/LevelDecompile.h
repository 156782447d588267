// The decompiler: any level record back as a source naming every field, so a compiled or
// foreign level file can be reviewed and compiled again to the same values.
#pragma once

#include "board/LevelFileClass.h"

#include <string>

// `title` becomes the first comment line ("2-07.qbl").
std::string DecompileLevel(const TLevelData& data, const std::string& title);
