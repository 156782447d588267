// What every reader's fuzzer checks: a file is either refused with the game's file error or
// read into a value that survives saving and reading back unchanged. Anything else (another
// exception, a sanitizer report, a changed value) stops the fuzzer with the input.
#pragma once

#include "platform/PlatformError.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

template <typename Decode, typename Encode>
void ExpectStableRoundTrip(const std::uint8_t* data, std::size_t size, Decode decode, Encode encode)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    try {
        const auto value = decode(bytes);
        const auto again = decode(encode(value));
        if (!(again == value)) {
            std::fprintf(stderr, "a read value changed when saved and read back\n");
            std::abort();
        }
    } catch (const TFileError&) {
    }
}
