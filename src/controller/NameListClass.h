// The list of up to six players, kept in "Names.dat" (six short strings of 16 characters,
// 102 bytes; 0 bytes while no player was ever added). The player-selection window shows it
// and selects a line with the mouse.
#pragma once

#include "PlayerNames.h"
#include "SaveFileAccess.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TSaveFiles;

constexpr int kNamesRecordSize = 102;
using TNameSlots = std::array<std::string, kMaxPlayers>;   // slot 1 first; empty = unused

// Field by field, slot 1 first.
std::vector<std::uint8_t> EncodeNames(const TNameSlots& slots);
// Every complete slot of the file; a slot whose name could not have been typed, or that
// repeats an earlier slot's name, is empty.
TNameSlots DecodeNames(const std::vector<std::uint8_t>& bytes);

class TNameList {
public:
    TNameList(TSaveFiles& files, std::string fileName);

    // Placed by the window: window + (72, 65).
    int Left = 0;
    int Top = 0;
    std::string FileName;   // save folder + "Names.dat"
    int VertGap = 28;       // pixels between lines
    int ListWidth = 238;
    TSaveFileErrorEvent OnFileError;

    // Reads the list, or creates the file empty when there is none.
    void LoadNames();
    // Writes all six slots; false (and reported) when that fails.
    bool SaveNames();
    // The slots differ from those last read or written.
    bool Changed() const { return slots_ != savedSlots_; }

    // The first empty slot takes the name (trimmed, upper case, at most 16 characters) and
    // becomes the selected one; nothing happens when the list is full or the name is not one
    // a player could type. The file is written at once.
    bool AddName(std::string_view name);
    // Removes the selected slot, moves the later ones up, and selects the highest used slot
    // not above the old one. The file is written at once.
    void DeleteSelected();
    bool ContainsName(std::string_view name) const;
    bool IsFull() const;
    bool IsEmpty() const;
    // Slot of the name (1..6), 0 when it is not listed.
    int IndexOfName(std::string_view name) const;

    int SelectedIndex() const { return selectedIndex_; }
    std::string SelectedName() const { return Name(selectedIndex_); }
    // Selects slot n when it is 1..6 and used. An empty slot never becomes a player: asked for
    // one, the first used slot is selected instead, and slots keep their places so an index
    // remembered in the options keeps naming the same player.
    void SelectIndex(int n);
    // The name in slot n (1..6); empty for an unused or unknown slot.
    std::string Name(int n) const;
    const TNameSlots& Slots() const { return slots_; }

    // The used line (1..6) under the pointer, 0 when there is none.
    int LineAt(int x, int y) const;
    // The left button selects the line under the pointer.
    void MouseDown(int button, int x, int y);

private:
    bool isUsed(int n) const { return n >= 1 && n <= kMaxPlayers && !slots_[static_cast<std::size_t>(n - 1)].empty(); }
    TSaveFiles& files_;
    TNameSlots slots_{};
    TNameSlots savedSlots_{};
    int selectedIndex_ = 1;
};
