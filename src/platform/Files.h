// Where the game's own files are and how whole files are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Folder of the running executable, ending with '/'. Falls back to "./" when unknown.
std::string ProgramFolder();

// The whole content of a file. Throws TFileError naming the file when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

// At most the first `count` bytes of a file, for fixed records that may be followed by more.
// Throws TFileError naming the file when it cannot be read.
std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count);

bool FileExists(const std::string& path);

// Names (not paths) of the regular files directly in folder whose names end with extension,
// compared exactly, case included. Sorted by byte value so every machine loads in one order;
// a missing or unreadable folder gives none.
std::vector<std::string> ListFolderFiles(const std::string& folder, const std::string& extension);

// Writes the whole file through a temporary file in the same folder, flushed and renamed
// over the old one, so a failed write never leaves half a file. Throws TFileError naming the file.
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
