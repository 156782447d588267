/*
 * Fuzzes the player-record reader through the round-trip check.
 */
#include "FuzzRoundTrip.h"
#include "PlayerRecordClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Both reads, the first and the one after saving, decode over a fresh NewPlayerRecord().
    ExpectStableRoundTrip(
        data, size,
        [](const std::vector<std::uint8_t>& bytes) { return DecodePlayerRecord(bytes, NewPlayerRecord()); },
        [](const TPlayerRecord& record) { return EncodePlayerRecord(record); });
    return 0;
}
