/*
 * Fuzzes the options reader with raw bytes through the round-trip check.
 */
#include "FuzzRoundTrip.h"
#include "GameOptionsClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExpectStableRoundTrip(data, size, DecodeOptions, EncodeOptions);
    return 0;
}
