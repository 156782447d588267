/*
 * Turns typed text into the upper-case, trimmed, length-capped form a name is stored in, checks
 * names read back before they name a slot or a file, and builds a player's file path in the save
 * folder. ApplySpecialName normalizes its text with the same trim and upper-case step as
 * StoredNameOf, so case and surrounding blanks never stop a special name from matching.
 */
#include "PlayerNames.h"

#include "platform/Cp1252Text.h"

namespace {

struct TSpecialName {
    const char* name;
    bool TCheatSwitches::*flag;
    bool value;
    const char* sound;
};
// Two entries set the same QuickLevelCheat switch, one on and one off, each with its own sound.
constexpr TSpecialName kSpecialNames[] = {
    {"GOLDEN ORCHARD", &TCheatSwitches::RichCheat, true, "NotifyHigh"},
    {"FINISHED ROUTE", &TCheatSwitches::AllLevelsCheat, true, "NotifyHigh"},
    {"SHORT ROUND", &TCheatSwitches::QuickLevelCheat, true, "NotifyHigh"},
    {"STEADY ROUND", &TCheatSwitches::QuickLevelCheat, false, "NotifyLow"},
};

}  // namespace

std::string TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Empty or all-blank text returns an empty string here, before find_last_not_of could be used
    // with npos.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string StoredNameOf(std::string_view text)
{
    std::string name = Cp1252Upper(TrimBlanks(text));
    if (name.size() > static_cast<std::size_t>(kMaxNameLength)) name.resize(kMaxNameLength);
    return name;
}

bool IsStorableName(std::string_view name)
{
    if (name.empty() || name.size() > static_cast<std::size_t>(kMaxNameLength)) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    for (const char byte : name)
        if (!IsNameCharacter(byte)) return false;
    return true;
}

std::string PlayerFilePath(const std::string& saveFolder, const std::string& name, const char* extension)
{
    return saveFolder + Utf8FromCp1252(name) + extension;
}

bool ApplySpecialName(std::string_view text, TCheatSwitches& cheats, const char*& soundName)
{
    const std::string name = Cp1252Upper(TrimBlanks(text));
    for (const TSpecialName& special : kSpecialNames) {
        // The match is exact after trimming and upper case: "  short round " matches, but a double
        // blank inside the name does not.
        if (name != special.name) continue;
        cheats.*special.flag = special.value;
        soundName = special.sound;
        return true;
    }
    return false;
}
