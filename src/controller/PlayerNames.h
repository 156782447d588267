// Player names: what may be typed, how a name is stored, the file names it gives, and the
// special names that switch the game's test modes instead of adding a player.
#pragma once

#include "engine/NameTyping.h"

#include <string>
#include <string_view>

constexpr int kMaxPlayers = 6;

std::string TrimBlanks(std::string_view text);
// Trimmed, upper case (ä → Ä, ß kept), cut to 16 characters: the form a name is stored in.
std::string StoredNameOf(std::string_view text);
// A name a slot may hold and a file may be named after: 1 to 16 accepted characters, no blank
// at either end. Anything else read from a file is treated as an empty slot, so no name ever
// leads outside the save folder.
bool IsStorableName(std::string_view name);
// The name's file in the save folder: its UTF-8 form + extension (MÜLLER.sav).
std::string PlayerFilePath(const std::string& saveFolder, const std::string& name, const char* extension);

// The switches set by typing a special name; they last until the program ends.
struct TCheatSwitches {
    bool RichCheat = false;
    bool AllLevelsCheat = false;
    bool QuickLevelCheat = false;
};

// When `text` is a special name: switches it in `cheats`, gives the sound to play and returns
// true; the name is then not added.
bool ApplySpecialName(std::string_view text, TCheatSwitches& cheats, const char*& soundName);
