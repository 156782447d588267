// The mouse buttons and control keys as the game numbers them: what the window hands on and
// what every input handler compares against.
#pragma once

// Mouse buttons as the game numbers them.
constexpr int kMouseLeft = 0;
constexpr int kMouseRight = 1;
constexpr int kMouseMiddle = 2;

// Key characters besides the printable ones, which arrive as Windows-1252 bytes.
constexpr char kKeyBackspace = 8;
constexpr char kKeyReturn = 13;
constexpr char kKeyEscape = 27;
