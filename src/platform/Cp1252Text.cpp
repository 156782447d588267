/*
 * Converts between UTF-8 and the Windows-1252 code page. Bytes below 0x80 and from 0xA0 up keep
 * their value as code point, and the 32 bytes 0x80..0x9F go through a table. The UTF-8 decoder
 * returns a marker for each broken sequence, and no code page byte matches it. The converters then
 * write '?' or drop it. Upper-casing works byte by byte inside the code page.
 */
#include "Cp1252Text.h"

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char kUnmappable = '?';

void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos; returns 0xFFFFFFFF when broken.
std::uint32_t decodeUtf8(std::string_view text, std::size_t& pos)
{
    constexpr std::uint32_t kBroken = 0xFFFFFFFF;
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    int length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
    } else {
        ++pos;
        return kBroken;
    }
    // A truncated sequence consumes the rest of the text, so the caller's loop ends.
    if (pos + length > text.size()) {
        pos = text.size();
        return kBroken;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byteAt(pos + i);
        if ((next & 0xC0) != 0x80) {
            // The bad continuation byte is not consumed; it is read again as the next lead byte.
            pos += i;
            return kBroken;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    pos += length;
    // Overlong forms and surrogates are not characters.
    constexpr std::uint32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C1 81 decodes to 0x41, below the 0x80 a two-byte form needs, so it is broken.
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kBroken;
    return code;
}

std::string convertFromUtf8(std::string_view utf8, bool markUnmappable)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::uint32_t code = decodeUtf8(utf8, pos);
        const char byte = Cp1252FromUnicode(code);
        // Cp1252FromUnicode gives 0 both for code 0 and for unmappable codes, so a real 0 is kept
        // while the others are marked or dropped.
        if (byte != 0 || code == 0)
            out += byte;
        else if (markUnmappable)
            out += kUnmappable;
    }
    return out;
}

}  // namespace

std::uint32_t UnicodeFromCp1252(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value < 0xA0) return kHighControls[value - 0x80];
    return value;
}

char Cp1252FromUnicode(std::uint32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    if (code == 0) return 0;
    // The table holds none of 0x80..0x9F itself, so those code points give 0.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
    return 0;
}

std::string Cp1252FromUtf8(std::string_view utf8)
{
    return convertFromUtf8(utf8, true);
}

std::string Cp1252KeysFromUtf8(std::string_view utf8)
{
    // Unmappable characters are dropped rather than marked with '?'.
    return convertFromUtf8(utf8, false);
}

std::string Utf8FromCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char byte : text) {
        const std::uint32_t code = UnicodeFromCp1252(byte);
        // A byte with no character becomes U+FFFD, while byte 0 stays 0.
        appendUtf8(out, code != 0 || byte == 0 ? code : 0xFFFD);
    }
    return out;
}

char Cp1252Upper(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 'a' && value <= 'z') return static_cast<char>(value - 0x20);
    // à..þ sit 0x20 above À..Þ; ÷ (0xF7) is a sign, not a letter.
    if (value >= 0xE0 && value <= 0xFE && value != 0xF7) return static_cast<char>(value - 0x20);
    // The remaining lower-case letters have no fixed offset to their capitals.
    switch (value) {
    case 0x9A: return static_cast<char>(0x8A);   // š → Š
    case 0x9C: return static_cast<char>(0x8C);   // œ → Œ
    case 0x9E: return static_cast<char>(0x8E);   // ž → Ž
    case 0xFF: return static_cast<char>(0x9F);   // ÿ → Ÿ
    default: return byte;
    }
}

std::string Cp1252Upper(std::string_view text)
{
    std::string out(text);
    for (char& byte : out) byte = Cp1252Upper(byte);
    return out;
}
