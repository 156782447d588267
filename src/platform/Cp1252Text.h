// The game's texts are single-byte Windows-1252 strings (German letters as one byte each);
// these helpers bring them to and from UTF-8 at the edges and upper-case them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode code point of one Windows-1252 byte; 0 for the five bytes the code page leaves out.
std::uint32_t UnicodeFromCp1252(char byte);

// The byte for a code point; 0 when Windows-1252 has no such character.
char Cp1252FromUnicode(std::uint32_t code);

// Characters that Windows-1252 cannot hold, and broken UTF-8, become '?'.
std::string Cp1252FromUtf8(std::string_view utf8);
// Typed text as key characters: every character of the text in order; one that Windows-1252
// cannot hold (an emoji) and broken UTF-8 are left out, since no key could stand for them.
std::string Cp1252KeysFromUtf8(std::string_view utf8);
// The five unassigned bytes become U+FFFD.
std::string Utf8FromCp1252(std::string_view text);

// Upper case of one byte: a-z, the accented letters (ä → Ä, ö → Ö, ü → Ü, é → É …), š, œ, ž, ÿ.
// ß has no single-byte capital and stays.
char Cp1252Upper(char byte);
std::string Cp1252Upper(std::string_view text);
