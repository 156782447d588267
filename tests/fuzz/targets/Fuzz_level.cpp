#include "FuzzRoundTrip.h"
#include "board/LevelFileClass.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExpectStableRoundTrip(
        data, size, [](const std::vector<std::uint8_t>& bytes) { return DecodeLevel(bytes, "fuzz.qbl"); },
        [](const TLevelData& level) {
            // What the game derives from an accepted level must stay inside an int.
            (void)SilverTimeOf(level.Time);
            (void)GoldTimeOf(level.Time);
            volatile int flowerRange = level.FlowerMax - level.FlowerMin + 1;
            (void)flowerRange;
            return EncodeLevel(level);
        });
    return 0;
}
