// The game's four bitmap typefaces: which Windows-1252 characters each can draw, the tile
// that draws each, and how far each moves the pen. Every text component measures and draws
// through these tables, and the image generator lays its glyph strips out by them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum TGameFontKind : std::uint8_t { fkAirstripComment, fkAirstripNormal, fkComic, fkBlackadder };

constexpr int GameFontKindCount = 4;

// Every character a font can draw, in tile order of its strip (for fkBlackadder: the
// capitals strip first, then the rest). Bytes are Windows-1252.
std::string_view FontCharacters(TGameFontKind font);

// Applies the font's case conversion, then drops every character it cannot draw (and
// every control character).
std::string FontFilter(TGameFontKind font, std::string_view text);
bool FontHasCharacter(TGameFontKind font, char c);

// Tile index of the character in its strip; 0 for a character not in the font.
int FontGlyph(TGameFontKind font, char c);
// The strip a character is drawn from: "StoryFont_Caps" for story capitals.
std::string_view FontGlyphImage(TGameFontKind font, char c);
bool IsStoryCapital(char c);

// Width in pixels before spacing and scale; 0 for a character not in the font.
int FontWidth(TGameFontKind font, char c);
// The pen's move for one character: Round((spacing + width) x scale) in the two Airstrip
// fonts, spacing + width (whatever the scale) in the other two.
int FontAdvance(TGameFontKind font, char c, int spacing, float scale);
// Sum of the advances of the filtered text.
int FontTextWidth(TGameFontKind font, std::string_view text, int spacing, float scale);
// Pen offset added before the character is drawn; only the story font has any.
int FontKerning(TGameFontKind font, char c);
