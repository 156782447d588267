/*
 * Fuzzes the name-list reader with raw bytes through the round-trip check.
 */
#include "FuzzRoundTrip.h"
#include "NameListClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExpectStableRoundTrip(data, size, DecodeNames, EncodeNames);
    return 0;
}
