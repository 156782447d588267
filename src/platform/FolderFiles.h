// Which files a data folder holds, for the parts of the game that load a whole folder.
#pragma once

#include <string>
#include <vector>

// Names (without the folder) of the ordinary files in the folder whose names end with the
// extension, exactly as spelt, in the order the file system lists them. Empty when the
// folder cannot be read.
std::vector<std::string> FilesInFolder(const std::string& folder, const std::string& extension);
