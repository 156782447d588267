// The byte order of every record the game stores, and the edge of a record.
#include "engine/LittleEndian.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(LittleEndian, LowByteFirstSignKeptAndNothingReadPastTheRecord)
{
    std::vector<std::uint8_t> record(8, 0);
    // -2 is written low byte first at offset 4, and bytes 0 to 3 stay zero, so a write touches
    // only its own four bytes.
    PutInt32(record, 4, -2);
    EXPECT_EQ(record, (std::vector<std::uint8_t>{0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(GetInt32(record, 4), -2);
    PutInt32(record, 0, 0x12345678);
    EXPECT_EQ(record[0], 0x78);
    EXPECT_EQ(record[3], 0x12);
    EXPECT_EQ(ReadInt32(record.data()), 0x12345678);

    // Offsets 5 and 8 would run past the eight-byte record and -1 lies before it, so both the
    // write and the read throw out_of_range.
    for (const int offset : {5, 8, -1}) {
        EXPECT_THROW(PutInt32(record, offset, 1), std::out_of_range) << offset;
        EXPECT_THROW(GetInt32(record, offset), std::out_of_range) << offset;
    }
    EXPECT_EQ(GetInt32(record, 4), -2) << "a refused write leaves the record alone";
}

}  // namespace
