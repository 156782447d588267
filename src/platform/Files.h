// Where the game's own files are and how whole files are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Folder of the running executable, ending with '/'. Falls back to "./" when unknown.
std::string ProgramFolder();
// The folder the game's data (Levels/, Images/, Sounds/, Music/) is read from, ending with '/':
// beside the program in a build tree, else the installed share folder next to the program's
// bin folder, else the share folder it was installed to; the program's folder when none holds it.
std::string GameDataFolder();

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

// Writes the whole file through a temporary file in the same folder, flushed to disk and renamed
// over the old one, so the file holds either its old content or all of `bytes`, even after a
// crash or a power cut. The temporary is a new file of its own, so nothing planted under its
// name is written through, and it is removed when the write fails. Throws TFileError naming the file.
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The folder part of a path: "." for a bare name, "/" for a file at the root.
std::string ParentFolder(const std::string& path);
// Brings a folder's renames and new names to disk, or a power cut could bring back the old names.
void SyncFolder(const std::string& folder);
