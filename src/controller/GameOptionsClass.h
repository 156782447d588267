// The player's options: sound and music on or off with their volumes, full screen, and which
// player in the list was chosen last. Kept in "Options.dat" (16 bytes) in the save folder.
#pragma once

#include "SaveFileAccess.h"

#include <cstdint>
#include <string>
#include <vector>

class TSaveFiles;

struct TOptionValues {
    bool Sound = true;
    bool Music = true;
    int SFXVolume = 80;     // 0..100
    int MusicVolume = 70;   // 0..100
    bool FullScreen = true;
    int PlayerIndex = 1;    // 1..6, 0 none
    friend bool operator==(const TOptionValues&, const TOptionValues&) = default;
};
constexpr int kOptionsRecordSize = 16;

// Field by field (offsets in GameOptionsClass.cpp); padding is written as 0.
std::vector<std::uint8_t> EncodeOptions(const TOptionValues& values);
// A value out of its range takes its default; a short record gives the defaults.
TOptionValues DecodeOptions(const std::vector<std::uint8_t>& bytes);

class TGameOptions {
public:
    TGameOptions(TSaveFiles& files, std::string saveFilePath);

    std::string SaveFilePath;                 // the save folder, ending with '/'
    std::string SaveFileName = "Options.dat";
    TSaveFileErrorEvent OnFileError;

    bool Sound() const { return values_.Sound; }
    bool Music() const { return values_.Music; }
    int SFXVolume() const { return values_.SFXVolume; }
    int MusicVolume() const { return values_.MusicVolume; }
    bool FullScreen() const { return values_.FullScreen; }
    int PlayerIndex() const { return values_.PlayerIndex; }
    const TOptionValues& Values() const { return values_; }

    // Volumes are kept within 0..100 and the index within 0..6.
    void SetSound(bool on) { values_.Sound = on; }
    void SetMusic(bool on) { values_.Music = on; }
    void SetSFXVolume(int volume);
    void SetMusicVolume(int volume);
    void SetFullScreen(bool on) { values_.FullScreen = on; }
    void SetPlayerIndex(int index);

    // Takes the file's values, or writes the defaults when there is no file. A file that
    // cannot be read leaves the defaults and is reported.
    void LoadOptions();
    // Writes the current values; false (and reported) when that fails.
    bool SaveOptions();
    // The values differ from those last read or written.
    bool Changed() const { return values_ != savedValues_; }

private:
    std::string path() const { return SaveFilePath + SaveFileName; }
    TSaveFiles& files_;
    TOptionValues values_;
    TOptionValues savedValues_;
};
