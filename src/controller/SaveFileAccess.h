// What every owner of a save file shares: little-endian fields, short strings, reading a
// file that may be missing, writing with the failure reported, and keeping a bad file aside.
#pragma once

#include "engine/LittleEndian.h"   // PutInt32, GetInt32

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TSaveFiles;

// Raised with the file and the reason when a save file cannot be read or written.
using TSaveFileErrorEvent = std::function<void(const std::string& path, const std::string& reason)>;

// A short string: a length byte, then `capacity` bytes of which the first `length` count.
void PutShortString(std::vector<std::uint8_t>& bytes, int offset, int capacity, const std::string& text);
// Nothing when the length byte exceeds the capacity.
std::optional<std::string> GetShortString(const std::vector<std::uint8_t>& bytes, int offset, int capacity);

// The file's bytes; nothing when it does not exist. Throws TFileError when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadSaveFile(const TSaveFiles& files, const std::string& path);
// Writes atomically; a failure is raised through `onError` and gives false.
bool WriteSaveFile(TSaveFiles& files, const std::string& path, const std::vector<std::uint8_t>& bytes,
                   const TSaveFileErrorEvent& onError);
// Renames a file that could not be used to path + ".bad" (".bad2", ".bad3" … when taken), so
// nothing written later replaces what the player may still want back. False when it stays.
bool KeepBadFileAside(TSaveFiles& files, const std::string& path, const TSaveFileErrorEvent& onError);
