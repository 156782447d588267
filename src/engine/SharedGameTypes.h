// The few game values every layer above the engine shares: the time one frame stands for,
// and the kinds of the yes and no buttons a question to the player shows.
#pragma once

#include <cstdint>

// Every clock of the game adds this per frame, whatever time really passed: a slow machine
// plays slower, never skips.
constexpr int FrameTime = 30;

// A side something faces or points to.
enum TMoveDir : std::uint8_t { mdLeft, mdRight };
enum TPositiveButtonKind : std::uint8_t { pbYes, pbOK };
enum TNegativeButtonKind : std::uint8_t { nbNo, nbCancel };
