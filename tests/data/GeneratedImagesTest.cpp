// Every row of the image table against the images the generators drew beside the game: each
// drawn image is in its folder, decodes, and is exactly its grid of tiles; nothing else is
// there.
#include "engine/ImageTable.h"
#include "platform/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kData = VERDALUNE_DATA_DIR;

// Every file below "Images/" that the game would load as an image, by the name it would get.
std::multimap<std::string, fs::path> generatedImages()
{
    std::multimap<std::string, fs::path> images;
    for (const auto& entry : fs::recursive_directory_iterator(kData / "Images")) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || file.size() <= 4) continue;
        const std::string extension = file.substr(file.size() - 4);
        if (extension == ".png" || extension == ".jpg") images.emplace(file.substr(0, file.size() - 4), entry.path());
    }
    return images;
}

fs::path pathOf(const TImageRow& row)
{
    return kData / ImageFolderPath(row.Folder) /
           (std::string(row.Name) + std::string(ImageFileExtension(row.FileType)));
}

// A 6 x 1 strip drawn as 3 x 2 has the same number of tiles and still divides evenly; only
// the exact size tells them apart.
TEST(GeneratedImages, EveryDrawnImageIsInItsFolderAndExactlyItsGridOfTiles)
{
    int drawn = 0;
    for (const TImageRow& row : ImageTableRows()) {
        if (!row.Drawn) continue;
        ++drawn;
        const fs::path path = pathOf(row);
        ASSERT_TRUE(fs::is_regular_file(path)) << path;
        TPixels picture;
        ASSERT_NO_THROW(picture = LoadImageFile(path.string())) << path;
        EXPECT_EQ(picture.Width, row.Columns * row.TileWidth) << row.Name;
        EXPECT_EQ(picture.Height, row.Rows * row.TileHeight) << row.Name;
    }
    EXPECT_GT(drawn, 0);
}

TEST(GeneratedImages, EveryImageFileIsADrawnTableImageInItsOwnPlace)
{
    const auto images = generatedImages();
    ASSERT_FALSE(images.empty());
    for (const auto& [name, path] : images) {
        const TImageRow* row = FindImageRow(name);
        if (!row) {
            ADD_FAILURE() << path << " is not in the image table";
            continue;
        }
        EXPECT_TRUE(row->Drawn) << path << " exists, but the table says it is not drawn yet";
        // Two files of one name both load, and the one loaded first hides the other.
        EXPECT_EQ(images.count(name), 1u) << name << " exists more than once";
        EXPECT_EQ(path, pathOf(*row)) << name;
    }
}

// Where the game draws into a picture, the picture leaves room: the volume bar's frame keeps
// its fill window (16, 8)-(139, 19) open, and the options window holds its widgets, the plus
// buttons ending at 300 + 24.
TEST(GeneratedImages, ControlsLeaveRoomWhereTheGameDrawsIntoThem)
{
    const TPixels bar = LoadImageFile(pathOf(*FindImageRow("VolumeBar")).string());
    ASSERT_GE(bar.Width, 139);
    EXPECT_EQ(bar.Rgba[(16 * static_cast<std::size_t>(bar.Width) + 70) * 4 + 3], 0);
    EXPECT_GE(FindImageRow("OptionsWindow")->TileWidth, 324);
}

}  // namespace
