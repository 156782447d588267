/*
 * Serialises short strings into fixed-width byte fields and wraps the platform's file calls, so a
 * missing file reads as nothing and a failed write or rename is passed to the caller's callback
 * instead of thrown. Keeping a bad file aside walks numbered names until one is free.
 */
#include "SaveFileAccess.h"

#include "platform/PlatformError.h"
#include "platform/SaveFiles.h"

#include <algorithm>

namespace {

// Highest suffix tried, so a bad file can become path.bad and then path.bad2 through path.bad999.
constexpr int kMaxBadCopies = 999;

}  // namespace

// Writes capacity + 1 bytes from offset, cutting text longer than capacity and zero-padding the
// rest; e.g. capacity 8 and "ANNA" give 4, then A N N A, then four zeros. at() throws when the
// field runs past the vector.
void PutShortString(std::vector<std::uint8_t>& bytes, int offset, int capacity, const std::string& text)
{
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(capacity));
    bytes.at(static_cast<std::size_t>(offset)) = static_cast<std::uint8_t>(length);
    for (std::size_t i = 0; i < static_cast<std::size_t>(capacity); ++i)
        bytes.at(static_cast<std::size_t>(offset) + 1 + i) = i < length ? static_cast<std::uint8_t>(text[i]) : 0;
}

std::optional<std::string> GetShortString(const std::vector<std::uint8_t>& bytes, int offset, int capacity)
{
    const int length = bytes.at(static_cast<std::size_t>(offset));
    // A length byte above the capacity marks the field as unusable; bytes after the counted ones
    // are never read, so the padding's value does not matter.
    if (length > capacity) return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    for (int i = 0; i < length; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>(bytes.at(static_cast<std::size_t>(offset + 1 + i)));
    return text;
}

std::optional<std::vector<std::uint8_t>> ReadSaveFile(const TSaveFiles& files, const std::string& path)
{
    if (!files.FileExists(path)) return std::nullopt;
    return files.ReadFile(path);
}

bool WriteSaveFile(TSaveFiles& files, const std::string& path, const std::vector<std::uint8_t>& bytes,
                   const TSaveFileErrorEvent& onError)
{
    try {
        files.WriteFile(path, bytes);
        return true;
    } catch (const TFileError& error) {
        if (onError) onError(path, error.what());
        return false;
    }
}

bool KeepBadFileAside(TSaveFiles& files, const std::string& path, const TSaveFileErrorEvent& onError)
{
    std::string reason = "no free name to keep it aside";
    for (int n = 1; n <= kMaxBadCopies; ++n) {
        // The first copy gets a plain ".bad"; a name already taken is skipped, while the first
        // failed move ends the search with that move's reason.
        const std::string aside = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        if (files.FileExists(aside)) continue;
        try {
            files.MoveFile(path, aside);
            return true;
        } catch (const TFileError& error) {
            reason = error.what();
            break;
        }
    }
    if (onError) onError(path, reason);
    return false;
}
