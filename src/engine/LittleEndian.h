// The byte order of every file the game reads and writes: 32-bit integers, least significant
// byte first, the same on any machine.
#pragma once

#include <cstdint>
#include <vector>

// Four bytes at a raw position; the caller has made sure they are there.
void WriteInt32(std::int32_t value, std::uint8_t* out);
std::int32_t ReadInt32(const std::uint8_t* in);

// Four bytes at `offset` of a whole record; throws std::out_of_range when they are not all inside it.
void PutInt32(std::vector<std::uint8_t>& bytes, int offset, std::int32_t value);
std::int32_t GetInt32(const std::vector<std::uint8_t>& bytes, int offset);
