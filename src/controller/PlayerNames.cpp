#include "PlayerNames.h"

#include "engine/Cp1252Text.h"
#include "platform/GameWindow.h"

namespace {

constexpr char kUpperAUmlaut = '\xC4';
constexpr char kUpperOUmlaut = '\xD6';
constexpr char kUpperUUmlaut = '\xDC';
constexpr char kSharpS = '\xDF';

struct TSpecialName {
    const char* name;
    bool TCheatSwitches::*flag;
    bool value;
    const char* sound;
};
constexpr TSpecialName kSpecialNames[] = {
    {"GOLDEN ORCHARD", &TCheatSwitches::RichCheat, true, "NotifyHigh"},
    {"FINISHED ROUTE", &TCheatSwitches::AllLevelsCheat, true, "NotifyHigh"},
    {"SHORT ROUND", &TCheatSwitches::QuickLevelCheat, true, "NotifyHigh"},
    {"STEADY ROUND", &TCheatSwitches::QuickLevelCheat, false, "NotifyLow"},
};

}  // namespace

bool IsNameCharacter(char byte)
{
    return byte == ' ' || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || byte == kUpperAUmlaut ||
           byte == kUpperOUmlaut || byte == kUpperUUmlaut || byte == kSharpS;
}

std::string TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool IsBlankName(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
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

TNameKeyResult TypeNameKey(std::string& entry, char key)
{
    if (key == kKeyBackspace) {
        if (!entry.empty()) entry.pop_back();
        return TNameKeyResult::Removed;
    }
    if (key == kKeyReturn) return IsBlankName(entry) ? TNameKeyResult::Ignored : TNameKeyResult::Confirmed;
    const char upper = Cp1252Upper(key);
    if (!IsNameCharacter(upper)) return TNameKeyResult::Ignored;
    if (entry.size() >= static_cast<std::size_t>(kMaxNameLength)) return TNameKeyResult::Refused;
    entry += upper;
    return TNameKeyResult::Appended;
}

bool ApplySpecialName(std::string_view text, TCheatSwitches& cheats, const char*& soundName)
{
    const std::string name = Cp1252Upper(TrimBlanks(text));
    for (const TSpecialName& special : kSpecialNames) {
        if (name != special.name) continue;
        cheats.*special.flag = special.value;
        soundName = special.sound;
        return true;
    }
    return false;
}
