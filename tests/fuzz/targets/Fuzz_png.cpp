// Any bytes: a picture within the size limit, or the game's file error; never a crash, a
// leak or a huge allocation (the fuzzer runs with a small malloc limit).
#include "platform/ImageFile.h"
#include "platform/PlatformError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TPixels pixels = DecodeImage(std::vector<std::uint8_t>(data, data + size), "fuzz");
        if (pixels.Empty() || pixels.Rgba.size() != static_cast<std::size_t>(pixels.Width) * pixels.Height * 4)
            std::abort();
    } catch (const TFileError&) {
    }
    return 0;
}
