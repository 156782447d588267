/*
 * Keeps the player list as fixed slots. EncodeNames and DecodeNames turn the slot strings into the
 * byte record and back. TNameList holds the working slots and a copy of those last read or
 * written, and writes the file after each add or delete. The public methods number slots from 1,
 * which maps to array index n-1, and an empty string marks an unused slot. A mouse press is mapped
 * to a used slot through Left, Top, VertGap and ListWidth.
 */
#include "NameListClass.h"

#include "platform/Cp1252Text.h"
#include "platform/InputCodes.h"
#include "platform/PlatformError.h"

#include <utility>

namespace {

// The name's characters plus one byte. With 16 characters, six slots of 17 bytes give the 102-byte
// record.
constexpr int kSlotSize = kMaxNameLength + 1;

}  // namespace

std::vector<std::uint8_t> EncodeNames(const TNameSlots& slots)
{
    std::vector<std::uint8_t> bytes(kNamesRecordSize, 0);
    for (int slot = 0; slot < kMaxPlayers; ++slot)
        PutShortString(bytes, slot * kSlotSize, kMaxNameLength, slots[static_cast<std::size_t>(slot)]);
    return bytes;
}

TNameSlots DecodeNames(const std::vector<std::uint8_t>& bytes)
{
    TNameSlots slots{};
    for (int slot = 0; slot < kMaxPlayers; ++slot) {
        const int offset = slot * kSlotSize;
        // A short record stops decoding at the first incomplete slot, so the empty file that
        // LoadNames creates gives six empty slots.
        if (bytes.size() < static_cast<std::size_t>(offset + kSlotSize)) break;
        const std::optional<std::string> name = GetShortString(bytes, offset, kMaxNameLength);
        if (!name || !IsStorableName(*name)) continue;
        bool repeated = false;
        // A repeated name leaves its slot empty. The slots do not move up, so the other slots keep
        // their numbers.
        for (int earlier = 0; earlier < slot; ++earlier) repeated |= slots[static_cast<std::size_t>(earlier)] == *name;
        if (!repeated) slots[static_cast<std::size_t>(slot)] = *name;
    }
    return slots;
}

TNameList::TNameList(TSaveFiles& files, std::string fileName) : FileName(std::move(fileName)), files_(files)
{
}

void TNameList::LoadNames()
{
    // The slots are emptied first, so an unreadable or missing file leaves an empty list.
    slots_ = {};
    try {
        const auto bytes = ReadSaveFile(files_, FileName);
        if (bytes) {
            slots_ = DecodeNames(*bytes);
            savedSlots_ = slots_;
            return;
        }
    } catch (const TFileError& error) {
        // Kept aside so the list written later does not replace one the player may want back.
        if (OnFileError) OnFileError(FileName, error.what());
        KeepBadFileAside(files_, FileName, OnFileError);
        savedSlots_ = slots_;
        return;
    }
    // With no file, an empty one is written and the saved copy equals the empty slots, so Changed
    // stays false.
    WriteSaveFile(files_, FileName, {}, OnFileError);
    savedSlots_ = slots_;
}

bool TNameList::SaveNames()
{
    if (!WriteSaveFile(files_, FileName, EncodeNames(slots_), OnFileError)) return false;
    savedSlots_ = slots_;
    return true;
}

bool TNameList::AddName(std::string_view name)
{
    const std::string stored = StoredNameOf(name);
    // The stored form is checked, so "  ann" and "ANN" count as the same name.
    if (!IsStorableName(stored) || ContainsName(stored)) return false;
    for (int n = 1; n <= kMaxPlayers; ++n) {
        if (isUsed(n)) continue;
        slots_[static_cast<std::size_t>(n - 1)] = stored;
        selectedIndex_ = n;
        // The return value does not depend on the write; a failed write reaches OnFileError.
        SaveNames();
        return true;
    }
    return false;
}

void TNameList::DeleteSelected()
{
    if (selectedIndex_ < 1 || selectedIndex_ > kMaxPlayers) return;
    // With slots A, B, C and 2 selected, this leaves A, C and an empty slot, and 2 (C) stays
    // selected. With 3 selected, the search goes down to 2. When no used slot is left, the index
    // stays unchanged.
    for (int n = selectedIndex_; n < kMaxPlayers; ++n)
        slots_[static_cast<std::size_t>(n - 1)] = slots_[static_cast<std::size_t>(n)];
    slots_[kMaxPlayers - 1].clear();
    for (int n = selectedIndex_; n >= 1; --n)
        if (isUsed(n)) {
            selectedIndex_ = n;
            break;
        }
    SaveNames();
}

bool TNameList::ContainsName(std::string_view name) const
{
    return IndexOfName(name) != 0;
}

int TNameList::IndexOfName(std::string_view name) const
{
    const std::string wanted = Cp1252Upper(TrimBlanks(name));
    // An empty search never matches, so empty slots are never found.
    if (wanted.empty()) return 0;
    for (int n = 1; n <= kMaxPlayers; ++n)
        if (slots_[static_cast<std::size_t>(n - 1)] == wanted) return n;
    return 0;
}

bool TNameList::IsFull() const
{
    for (int n = 1; n <= kMaxPlayers; ++n)
        if (!isUsed(n)) return false;
    return true;
}

bool TNameList::IsEmpty() const
{
    for (int n = 1; n <= kMaxPlayers; ++n)
        if (isUsed(n)) return false;
    return true;
}

void TNameList::SelectIndex(int n)
{
    if (isUsed(n)) {
        selectedIndex_ = n;
        return;
    }
    // A selection that is still used is kept; on an empty list the index stays unchanged.
    if (isUsed(selectedIndex_)) return;
    for (int used = 1; used <= kMaxPlayers; ++used)
        if (isUsed(used)) {
            selectedIndex_ = used;
            return;
        }
}

std::string TNameList::Name(int n) const
{
    return n >= 1 && n <= kMaxPlayers ? slots_[static_cast<std::size_t>(n - 1)] : std::string();
}

int TNameList::LineAt(int x, int y) const
{
    if (x < Left || x > Left + ListWidth || y < Top || VertGap <= 0) return 0;
    int lowestUsedBottom = -1;
    for (int k = 1; k <= kMaxPlayers; ++k)
        if (isUsed(k)) lowestUsedBottom = Top + k * VertGap;
    if (y > lowestUsedBottom) return 0;
    const int line = (y - Top) / VertGap + 1;
    return isUsed(line) ? line : 0;
}

void TNameList::MouseDown(int button, int x, int y)
{
    if (button != kMouseLeft) return;
    const int line = LineAt(x, y);
    if (line != 0) selectedIndex_ = line;
}
