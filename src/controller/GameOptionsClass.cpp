/*
 * Packs the options into a fixed 16-byte record and reads them back. TGameOptions keeps two copies
 * of the values: the live ones, which the setters clamp, and those last read or written, and
 * Changed compares them. LoadOptions decodes the file, or writes the current values when there is
 * no file.
 */
#include "GameOptionsClass.h"

#include "platform/PlatformError.h"

#include <algorithm>
#include <utility>

namespace {

// Offsets of "Options.dat".
constexpr int kSoundAt = 0;
constexpr int kMusicAt = 1;
// Bytes 2-3 and 14-15 belong to no field: EncodeOptions leaves them 0 and DecodeOptions never
// reads them.
constexpr int kSFXVolumeAt = 4;
constexpr int kMusicVolumeAt = 8;
constexpr int kFullScreenAt = 12;
constexpr int kPlayerIndexAt = 13;

constexpr int kMaxVolume = 100;
constexpr int kMaxPlayerIndex = 6;

int volumeOr(int volume, int fallback)
{
    // For example, 101 or -1 gives the fallback, while 0 and 100 are kept.
    return volume >= 0 && volume <= kMaxVolume ? volume : fallback;
}

}  // namespace

std::vector<std::uint8_t> EncodeOptions(const TOptionValues& values)
{
    std::vector<std::uint8_t> bytes(kOptionsRecordSize, 0);
    bytes[kSoundAt] = values.Sound ? 1 : 0;
    bytes[kMusicAt] = values.Music ? 1 : 0;
    PutInt32(bytes, kSFXVolumeAt, values.SFXVolume);
    PutInt32(bytes, kMusicVolumeAt, values.MusicVolume);
    bytes[kFullScreenAt] = values.FullScreen ? 1 : 0;
    bytes[kPlayerIndexAt] = static_cast<std::uint8_t>(values.PlayerIndex);
    return bytes;
}

TOptionValues DecodeOptions(const std::vector<std::uint8_t>& bytes)
{
    const TOptionValues defaults;
    TOptionValues values;
    if (bytes.size() < static_cast<std::size_t>(kOptionsRecordSize)) return values;
    values.Sound = bytes[kSoundAt] != 0;
    values.Music = bytes[kMusicAt] != 0;
    values.SFXVolume = volumeOr(GetInt32(bytes, kSFXVolumeAt), defaults.SFXVolume);
    values.MusicVolume = volumeOr(GetInt32(bytes, kMusicVolumeAt), defaults.MusicVolume);
    values.FullScreen = bytes[kFullScreenAt] != 0;
    // Read from an unsigned byte, so it is never negative; 7 to 255 give the default 1, and 0 is
    // kept.
    const int index = bytes[kPlayerIndexAt];
    values.PlayerIndex = index <= kMaxPlayerIndex ? index : defaults.PlayerIndex;
    return values;
}

TGameOptions::TGameOptions(TSaveFiles& files, std::string saveFilePath)
    : SaveFilePath(std::move(saveFilePath)), files_(files)
{
}

void TGameOptions::SetSFXVolume(int volume)
{
    values_.SFXVolume = std::clamp(volume, 0, kMaxVolume);
}

void TGameOptions::SetMusicVolume(int volume)
{
    values_.MusicVolume = std::clamp(volume, 0, kMaxVolume);
}

void TGameOptions::SetPlayerIndex(int index)
{
    values_.PlayerIndex = std::clamp(index, 0, kMaxPlayerIndex);
}

void TGameOptions::LoadOptions()
{
    try {
        const auto bytes = ReadSaveFile(files_, path());
        if (bytes) {
            values_ = DecodeOptions(*bytes);
            savedValues_ = values_;
            return;
        }
    } catch (const TFileError& error) {
        // Left as it is: the defaults are not written over a file the player may want back.
        if (OnFileError) OnFileError(path(), error.what());
        // Marks the untouched values as saved, so Changed is false after a failed read.
        savedValues_ = values_;
        return;
    }
    // Reached only when ReadSaveFile returns no bytes. It writes the current values, which are the
    // defaults unless a setter ran first.
    SaveOptions();
}

bool TGameOptions::SaveOptions()
{
    if (!WriteSaveFile(files_, path(), EncodeOptions(values_), OnFileError)) return false;
    // Only a successful write updates savedValues_, so Changed stays true after a failure.
    savedValues_ = values_;
    return true;
}
