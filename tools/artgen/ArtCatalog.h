// The images the generator draws: each feature registers a painter for images of the game's
// image table, which gives every image its folder, file type, tile grid and tile size. An
// image the table does not list, or lists as not drawn yet, cannot be drawn.
#pragma once

#include "engine/ImageTable.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Paints tile number `tile` (row by row from the top-left) into (0, 0)-(TileWidth, TileHeight).
using TPaintTile = std::function<void(cairo_t* cr, int tile)>;

struct TArtImage {
    std::string Name;          // the file's base name, which is the name the game finds it by
    std::string Folder;        // below the data folder, ending with '/': "Images/", "Images/Logo/"
    TImageFileType Format = ftPng;
    int Columns = 1;
    int Rows = 1;
    int TileWidth = 0;         // in logical pixels; the sheet is drawn at the chosen scale
    int TileHeight = 0;
    TPaintTile PaintTile;

    std::string FileName() const { return Name + std::string(ImageFileExtension(Format)); }
};

// What a painter was made for, where its drawing depends on it; 0 leaves a value to the table.
struct TPaintedShape {
    int Columns = 0;
    int Rows = 0;
    int TileWidth = 0;
    int TileHeight = 0;
};

class TArtCatalog {
public:
    // Images added after this call belong to the named feature (review sheets group by it).
    void BeginFeature(std::string feature) { feature_ = std::move(feature); }
    // Registers the painter of a table image. Throws std::invalid_argument for a name the
    // table lacks or lists as not drawn yet, a second painter for one image, and a painter
    // made for another grid or tile size than the table's.
    void Add(std::string_view name, TPaintTile paint, TPaintedShape paintedFor = {});
    const std::vector<TArtImage>& Images() const { return images_; }
    // The feature that registered Images()[index].
    const std::string& FeatureOf(std::size_t index) const { return features_[index]; }

    // Throws std::invalid_argument naming every image the table lists as drawn that no
    // registered painter draws; only the whole set can tell.
    void CheckEveryDrawnImageIsPainted() const;

private:
    std::vector<TArtImage> images_;
    std::vector<std::string> features_;
    std::string feature_ = "Misc";
};

// The table's row of an image; throws std::invalid_argument for a name the table lacks.
const TImageRow& ArtRow(std::string_view name);
// How many images of the table are not drawn yet.
int NotDrawnYetCount();

// One registration function per feature file.
void RegisterBoardArt(TArtCatalog& catalog);
void RegisterEffectsArt(TArtCatalog& catalog);
void RegisterBackgroundArt(TArtCatalog& catalog);
void RegisterFontArt(TArtCatalog& catalog);
void RegisterWidgetArt(TArtCatalog& catalog);
void RegisterSplashArt(TArtCatalog& catalog);
void RegisterHudArt(TArtCatalog& catalog);
void RegisterSpecialsArt(TArtCatalog& catalog);
void RegisterMenuArt(TArtCatalog& catalog);
void RegisterIslandArt(TArtCatalog& catalog);
void RegisterHelpArt(TArtCatalog& catalog);
void RegisterBonusArt(TArtCatalog& catalog);
void RegisterBossArt(TArtCatalog& catalog);
void RegisterCelebrationArt(TArtCatalog& catalog);
void RegisterTrophyArt(TArtCatalog& catalog);
void RegisterLevelToolsArt(TArtCatalog& catalog);
void RegisterFairyArt(TArtCatalog& catalog);
void RegisterMapArt(TArtCatalog& catalog);
void RegisterElowaIslandArt(TArtCatalog& catalog);
void RegisterShopArt(TArtCatalog& catalog);
void RegisterStoryArt(TArtCatalog& catalog);
void RegisterTutorialArt(TArtCatalog& catalog);
