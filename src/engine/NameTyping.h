// What a player may type as a name: one rule for the name input on screen and for the
// player list that stores names and makes file names of them.
#pragma once

#include <string>
#include <string_view>

constexpr int kMaxNameLength = 16;

// Blank, 0-9, A-Z, Ä, Ö, Ü and ß (Windows-1252 bytes).
bool IsNameCharacter(char byte);
// True for an empty text or one of blanks only.
bool IsBlankName(std::string_view text);

// One key typed into a name (Windows-1252; Backspace 8 and Enter 13 as the window gives them).
enum class TNameKeyResult { Appended, Refused, Removed, Confirmed, Ignored };
// Upper-cases the key, appends it when accepted and the entry has room; a full entry refuses
// it (the input plays "Click"); Backspace removes the last character; Enter confirms unless
// the entry is blank.
TNameKeyResult TypeNameKey(std::string& entry, char key, int maxLength = kMaxNameLength);
