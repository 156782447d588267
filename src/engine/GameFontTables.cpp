/*
 * Builds, on first use, one lookup table per font, indexed by byte value: the glyph's tile in its
 * strip (-1 when the font lacks it), its pixel width and a kerning offset. Every exported function
 * reads through table(), so an out-of-range font kind behaves as fkAirstripNormal. FontFilter
 * folds case for the two Airstrip fonts and then drops every byte without a tile. FontTextWidth
 * sums advances over that filtered text only, so a width measured here matches a text drawn after
 * the same filtering.
 */
#include "GameFontTables.h"

#include "GameRounding.h"
#include "ImageTable.h"

#include <array>

namespace {

// Windows-1252 bytes of the German letters.
constexpr char kAe = '\xC4', kOe = '\xD6', kUe = '\xDC', kSz = '\xDF', kae = '\xE4', koe = '\xF6', kue = '\xFC';

// Every character in the zero-terminated list gets the same width; a character named in two groups
// keeps the later group's width.
struct TWidthGroup {
    int Width;
    const char* Characters;
};

// All three arrays are indexed by the unsigned byte, so 256 entries cover every Windows-1252
// character; Width and Kerning start at 0, which is what a missing character reports.
struct TFontTable {
    std::array<std::int16_t, 256> Tile{};
    std::array<std::uint8_t, 256> Width{};
    std::array<std::int8_t, 256> Kerning{};
    std::string Characters;
};

// Goes through unsigned char so bytes above 127, such as kAe, give an index of 196 and not a
// negative position.
std::size_t index(char c)
{
    return static_cast<unsigned char>(c);
}

TFontTable buildTable(std::string_view characters, std::initializer_list<TWidthGroup> widths,
                      bool capitalsFromOwnStrip = false)
{
    TFontTable table;
    table.Tile.fill(-1);
    table.Characters.assign(characters);
    // 29 is the 26 capitals plus the three capital umlauts that fkBlackadder lists first, and the
    // column count of its caps strip: 'Z' at position 25 keeps tile 25, while 'a' at position 29
    // becomes tile 0 of the other strip.
    constexpr std::size_t kStoryCapitals = 29;
    for (std::size_t position = 0; position < characters.size(); ++position) {
        // The story font's capitals have a strip of their own, so the rest numbers from 0 again.
        const std::size_t tile =
            capitalsFromOwnStrip && position >= kStoryCapitals ? position - kStoryCapitals : position;
        table.Tile[index(characters[position])] = static_cast<std::int16_t>(tile);
    }
    // A width given to a character missing from the characters string is stored, but FontFilter
    // drops that character, so it is never measured.
    for (const TWidthGroup& group : widths)
        for (const char* c = group.Characters; *c; ++c) table.Width[index(*c)] = static_cast<std::uint8_t>(group.Width);
    return table;
}

const std::array<TFontTable, GameFontKindCount>& tables()
{
    // The function-local static is built on the first call only, and C++ runs that initialisation
    // once even when first calls race.
    static const std::array<TFontTable, GameFontKindCount> all = [] {
        const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const std::string lower = "abcdefghijklmnopqrstuvwxyz";
        const std::string digits = "0123456789";
        const std::string germanCaps = {kAe, kOe, kUe};
        const std::string germanSmall = {kae, koe, kue};
        const std::string sz = {kSz};
        std::array<TFontTable, GameFontKindCount> t;

        // 26 + 10 + 6 + 3 + 1 = 46 characters, the column count of CommentFont, so tile n is the
        // nth character of this string.
        t[fkAirstripComment] = buildTable(upper + digits + " !|-:&" + germanCaps + sz,
            {{8, "|"}, {11, "1IL"}, {13, "!:"}, {16, "FJT"}, {17, " "}, {20, "-R"}, {21, "57S"}, {22, "\xDF"},
             {23, "0234689ACDEHKNOPQUVXY\xC4\xD6\xDC"}, {24, "BGZ"}, {27, "&"}, {35, "MW"}});

        // 26 + 10 + 21 punctuation marks and space + 3 + 1 = 61, the column count of
        // GlobalFontWhite and GlobalFontYellow.
        t[fkAirstripNormal] = buildTable(upper + digits + "!#$%&*()-+=;:'\",./?| " + germanCaps + sz,
            {{5, "|"}, {7, " !IL"}, {8, "'(),.1:;J"}, {9, "FT"}, {10, "*-="}, {11, "\"/"}, {12, "+57CEGQS"},
             {13, "0234689?ABDHKNOPRUVYZ\xC4\xD6\xDC\xDF"}, {14, "$%&X"}, {16, "#"}, {18, "MW"}});

        // 26 + 26 + 10 + 20 + 3 + 1 + 3 = 89 tiles, the column count of ComicFont.
        t[fkComic] = buildTable(upper + lower + digits + "!#$%&*()-+=;:'\",./? " + germanCaps + sz + germanSmall,
            {{3, "il"}, {4, "!'"}, {5, " (."}, {6, "),:;js"}, {7, "\"+-1?cfgknrvyz"},
             {8, "*/2368BEIKLPRabdehopqtu\xDF\xE4\xF6\xFC"}, {9, "$04579=CDFJSUVYZwx"}, {10, "&AGNOTX\xC4"},
             {11, "%Hm\xD6\xDC"}, {12, "#MQ"}, {13, "W"}});

        // 82 characters in all: the first 29 go to StoryFont_Caps and the other 53 to StoryFont,
        // matching the column counts of both strips.
        t[fkBlackadder] = buildTable(upper + germanCaps + lower + digits + "!&-;:'\",.? []" + sz + germanSmall,
            {{6, "',."}, {7, "\":i"}, {8, " 1;"}, {9, "-l"}, {10, "26acoqrt"}, {11, "08es\xF6"},
             {12, "!45bhknu\xE4\xFC"}, {13, "7?dv"}, {14, "jxz"}, {15, "39Ig"}, {16, "Ffmw"}, {17, "Ty"},
             {18, "&[]"}, {19, "Sp"}, {20, "P\xDF"}, {21, "C"}, {22, "EGLNO"}, {23, "KR"}, {24, "DVYZ"},
             {25, "BHJ\xD6"}, {26, "QUX"}, {27, "A"}, {29, "\xC4"}, {31, "W\xDC"}, {33, "M"}},
            true);
        const std::pair<char, int> kerning[] = {{'!', 2}, {'"', 1}, {'\'', 2}, {'3', -4}, {'9', -2}, {':', 1},
                                                {';', 1}, {'?', 3}, {'J', -7}, {'f', -5}, {'g', -5}, {'j', -4},
                                                {'l', -1}, {'p', -6}, {'y', -5}, {kSz, -3}};
        for (const auto& [c, offset] : kerning) t[fkBlackadder].Kerning[index(c)] = static_cast<std::int8_t>(offset);
        return t;
    }();
    return all;
}

const TFontTable& table(TGameFontKind font)
{
    return tables()[font < GameFontKindCount ? font : fkAirstripNormal];
}

char convertCase(TGameFontKind font, char c)
{
    // Only the Airstrip fonts fold case. Both map a to z onto capitals, but only fkAirstripNormal
    // maps the small umlauts; in fkAirstripComment they stay small, have no tile, and FontFilter
    // drops them.
    if (font != fkAirstripComment && font != fkAirstripNormal) return c;
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (font == fkAirstripNormal) {
        if (c == kae) return kAe;
        if (c == koe) return kOe;
        if (c == kue) return kUe;
    }
    return c;
}

}  // namespace

std::string_view FontCharacters(TGameFontKind font)
{
    return table(font).Characters;
}

bool FontHasCharacter(TGameFontKind font, char c)
{
    return static_cast<unsigned char>(c) >= 32 && table(font).Tile[index(c)] >= 0;
}

std::string FontFilter(TGameFontKind font, std::string_view text)
{
    std::string filtered;
    filtered.reserve(text.size());
    // With fkAirstripComment, "Los!\n" becomes "LOS!": the small letters are raised and the
    // newline has no tile.
    for (char c : text) {
        const char converted = convertCase(font, c);
        if (FontHasCharacter(font, converted)) filtered += converted;
    }
    return filtered;
}

int FontGlyph(TGameFontKind font, char c)
{
    const int tile = table(font).Tile[index(c)];
    // 0 draws the strip's first tile; text passed through FontFilter never reaches this case.
    return tile < 0 ? 0 : tile;
}

bool IsStoryCapital(char c)
{
    return (c >= 'A' && c <= 'Z') || c == kAe || c == kOe || c == kUe;
}

std::string_view FontGlyphImage(TGameFontKind font, char c)
{
    switch (font) {
    case fkAirstripComment: return Img("CommentFont");
    case fkComic: return Img("ComicFont");
    case fkBlackadder: return IsStoryCapital(c) ? Img("StoryFont_Caps") : Img("StoryFont");
    default: return Img("GlobalFontWhite");
    }
}

int FontWidth(TGameFontKind font, char c)
{
    return table(font).Width[index(c)];
}

int FontAdvance(TGameFontKind font, char c, int spacing, float scale)
{
    const int width = FontWidth(font, c);
    // Rounded half-even per character, not over the whole text: spacing 8, width 23 and scale 0.68
    // give 31 × 0.68 = 21.08, so 21.
    if (font == fkAirstripComment || font == fkAirstripNormal)
        return RoundHalfEven(static_cast<double>(spacing + width) * static_cast<double>(scale));
    return spacing + width;
}

int FontTextWidth(TGameFontKind font, std::string_view text, int spacing, float scale)
{
    int width = 0;
    for (char c : FontFilter(font, text)) width += FontAdvance(font, c, spacing, scale);
    return width;
}

int FontKerning(TGameFontKind font, char c)
{
    return table(font).Kerning[index(c)];
}
