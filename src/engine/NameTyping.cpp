/*
 * Decides per key how a typed name changes: Backspace and Enter are handled first, and every other
 * key is upper-cased and filtered before the length limit is checked.
 */
#include "NameTyping.h"

#include "platform/Cp1252Text.h"
#include "platform/InputCodes.h"

bool IsNameCharacter(char byte)
{
    return byte == ' ' || (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || byte == '\xC4' ||
           byte == '\xD6' || byte == '\xDC' || byte == '\xDF';
}

bool IsBlankName(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

TNameKeyResult TypeNameKey(std::string& entry, char key, int maxLength)
{
    if (key == kKeyBackspace) {
        // Backspace on an empty entry still reports Removed.
        if (!entry.empty()) entry.pop_back();
        return TNameKeyResult::Removed;
    }
    if (key == kKeyReturn) return IsBlankName(entry) ? TNameKeyResult::Ignored : TNameKeyResult::Confirmed;
    const char upper = Cp1252Upper(key);
    if (!IsNameCharacter(upper)) return TNameKeyResult::Ignored;
    // Because the filter runs first, a full entry refuses only keys it would otherwise accept;
    // invalid keys stay Ignored.
    if (entry.size() >= static_cast<std::size_t>(maxLength)) return TNameKeyResult::Refused;
    entry += upper;
    return TNameKeyResult::Appended;
}
