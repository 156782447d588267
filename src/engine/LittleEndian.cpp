/*
 * Encodes and decodes 32-bit signed integers as four bytes, least significant first. The work goes
 * through the unsigned type so the shifts and the final cast stay well defined. The raw-pointer
 * pair checks nothing; the vector pair first bounds-checks through checkInside and then delegates
 * to it.
 */
#include "LittleEndian.h"

#include <stdexcept>
#include <string>

namespace {

void checkInside(const std::vector<std::uint8_t>& bytes, int offset)
{
    // The negative check comes first so the size_t cast cannot wrap; for example, offset 6 in a
    // 9-byte record needs bytes 6 to 9, and 10 > 9 throws.
    if (offset < 0 || static_cast<std::size_t>(offset) + 4 > bytes.size())
        throw std::out_of_range("four bytes at " + std::to_string(offset) + " of a record of " +
                                std::to_string(bytes.size()));
}

}  // namespace

void WriteInt32(std::int32_t value, std::uint8_t* out)
{
    const auto bits = static_cast<std::uint32_t>(value);
    out[0] = static_cast<std::uint8_t>(bits);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
    out[2] = static_cast<std::uint8_t>(bits >> 16);
    out[3] = static_cast<std::uint8_t>(bits >> 24);
}

std::int32_t ReadInt32(const std::uint8_t* in)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(in[0]) | (static_cast<std::uint32_t>(in[1]) << 8) |
                               (static_cast<std::uint32_t>(in[2]) << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

void PutInt32(std::vector<std::uint8_t>& bytes, int offset, std::int32_t value)
{
    checkInside(bytes, offset);
    WriteInt32(value, bytes.data() + offset);
}

std::int32_t GetInt32(const std::vector<std::uint8_t>& bytes, int offset)
{
    checkInside(bytes, offset);
    return ReadInt32(bytes.data() + offset);
}
