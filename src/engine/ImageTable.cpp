#include "ImageTable.h"

#include <stdexcept>

namespace {

// The rules every row keeps, checked while the game compiles: a table that breaks one does
// not build.

constexpr bool namesAreUniqueAndFitTheCatalogue()
{
    const std::span<const TImageRow> rows = ImageTableRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The tile catalogue keeps names of up to 80 characters.
        if (rows[i].Name.empty() || rows[i].Name.size() > 80) return false;
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].Name == rows[j].Name) return false;
    }
    return true;
}

constexpr bool everyGridHasTilesAndEveryDrawnImageItsSize()
{
    for (const TImageRow& row : ImageTableRows()) {
        if (row.Columns < 1 || row.Rows < 1 || row.TileWidth < 0 || row.TileHeight < 0) return false;
        if (row.Drawn && (row.TileWidth == 0 || row.TileHeight == 0)) return false;
    }
    return true;
}

constexpr bool everyFileIsOfATypeItsFolderReads()
{
    for (const TImageRow& row : ImageTableRows())
        if (!FolderReadsFileType(row.Folder, row.FileType)) return false;
    return true;
}

// "Story3-07": the strip's digit, a dash, two digits.
constexpr bool isStoryPicture(std::string_view name, int strip, int picture)
{
    return name.size() == 9 && name.starts_with("Story") && name[5] == '0' + strip && name[6] == '-' &&
           name[7] == '0' + picture / 10 && name[8] == '0' + picture % 10;
}

// Each strip's folder holds its pictures 1, 2, 3 ... in order and nothing else, so a strip
// can be shown and freed by number.
constexpr bool storyStripsHoldTheirNumberedPictures()
{
    for (int strip = 1; strip <= kStoryStripCount; ++strip) {
        int picture = 0;
        for (const TImageRow& row : ImageTableRows())
            if (row.Folder == StoryStripFolder(strip) && !isStoryPicture(row.Name, strip, ++picture)) return false;
        if (picture == 0 || picture > 99) return false;
    }
    return true;
}

static_assert(namesAreUniqueAndFitTheCatalogue(), "an image name is empty, too long or listed twice");
static_assert(everyGridHasTilesAndEveryDrawnImageItsSize(),
              "an image has an empty grid, or is drawn without its tile size");
static_assert(everyFileIsOfATypeItsFolderReads(), "an image's file type is one its folder's loading group skips");
static_assert(storyStripsHoldTheirNumberedPictures(), "a story strip's pictures are not numbered 01, 02, ... in order");

}  // namespace

std::string TImageSeries::Name(int number) const
{
    if (number < first_ || number > last_)
        throw std::out_of_range(std::string(stem_) + " has no image number " + std::to_string(number));
    return std::string(stem_) + std::to_string(number);
}

std::string StoryPictureName(int strip, int picture)
{
    std::string name = "Story";
    name.append(std::to_string(strip)).append(picture < 10 ? "-0" : "-").append(std::to_string(picture));
    return name;
}

int StoryPictureCount(int strip)
{
    if (strip < 1 || strip > kStoryStripCount) return 0;
    int count = 0;
    for (const TImageRow& row : ImageTableRows())
        if (row.Folder == StoryStripFolder(strip)) ++count;
    return count;
}
