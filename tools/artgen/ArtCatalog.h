// The list of every image the generator draws: name, folder, file type, tile grid and
// tile size, and the function that paints one tile. Each feature registers its own images.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

enum class TArtFormat { Png, Jpeg };

struct TArtImage {
    std::string Name;          // the file's base name, which is the name the game finds it by
    std::string Folder;        // below the data folder, ending with '/': "Images/", "Images/Logo/"
    TArtFormat Format = TArtFormat::Png;
    int Columns = 1;
    int Rows = 1;
    int TileWidth = 0;         // in logical pixels; the sheet is drawn at the chosen scale
    int TileHeight = 0;
    // Paints tile number `tile` (row by row from the top-left) into (0, 0)-(TileWidth, TileHeight).
    std::function<void(cairo_t* cr, int tile)> PaintTile;

    std::string FileName() const { return Name + (Format == TArtFormat::Png ? ".png" : ".jpg"); }
};

class TArtCatalog {
public:
    // Images added after this call belong to the named feature (review sheets group by it).
    void BeginFeature(std::string feature) { feature_ = std::move(feature); }
    void Add(TArtImage image);
    const std::vector<TArtImage>& Images() const { return images_; }
    // The feature that registered Images()[index].
    const std::string& FeatureOf(std::size_t index) const { return features_[index]; }

private:
    std::vector<TArtImage> images_;
    std::vector<std::string> features_;
    std::string feature_ = "Misc";
};

// One registration function per feature file.
void RegisterBoardArt(TArtCatalog& catalog);
void RegisterEffectsArt(TArtCatalog& catalog);
void RegisterBackgroundArt(TArtCatalog& catalog);
void RegisterFontArt(TArtCatalog& catalog);
void RegisterWidgetArt(TArtCatalog& catalog);
void RegisterSplashArt(TArtCatalog& catalog);
