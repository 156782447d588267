/*
 * Fuzzes the high-score reader with raw bytes through the round-trip check.
 */
#include "FuzzRoundTrip.h"
#include "HighScoresClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExpectStableRoundTrip(data, size, DecodeHighScores, EncodeHighScores);
    return 0;
}
