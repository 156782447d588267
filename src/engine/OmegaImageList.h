// The named images of the game, each cut into equal tiles, and the one-quad-per-call
// sprite drawing every component uses. What is drawn later covers what was drawn earlier.
#pragma once

#include "OmegaScreen.h"
#include "platform/ImageFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Colours are 0xAARRGGBB.
using TColor = std::uint32_t;
constexpr TColor MakeColor(int red, int green, int blue, int alpha = 255)
{
    return (static_cast<TColor>(alpha & 0xFF) << 24) | (static_cast<TColor>(red & 0xFF) << 16) |
           (static_cast<TColor>(green & 0xFF) << 8) | static_cast<TColor>(blue & 0xFF);
}
constexpr TColor kWhite = 0xFFFFFFFF;

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// Tile number that draws the whole image in one tile's size, and the blank frame.
constexpr int kWholeImage = -1;
constexpr int kBlankPattern = -999;

struct TTileSize {
    int Width = 0;
    int Height = 0;
};

// One image: a picture cut into Columns x Rows tiles of TileWidth x TileHeight, addressed
// row by row from the top-left by a pattern index.
class TImageListItem {
public:
    const std::string& Name() const { return name_; }
    const std::string& Filepath() const { return filepath_; }
    int TileWidth() const { return tileWidth_; }
    int TileHeight() const { return tileHeight_; }
    // 0 or below makes the tile as wide (high) as the whole image.
    void SetTileWidth(int width);
    void SetTileHeight(int height);
    int ImageWidth() const { return imageWidth_; }
    int ImageHeight() const { return imageHeight_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int PatternCount() const { return columns_ * rows_; }

    void Draw(int x, int y, int patternIndex);
    void DrawColor(int x, int y, float angle, float centerX, float centerY, float scaleX, float scaleY, int red,
                   int green, int blue, int alpha, int patternIndex, int blendMode);
    void DrawMirrored(int x, int y, float angle, float centerX, float centerY, float scaleX, float scaleY, TColor color,
                      bool mirrorVert, bool mirrorHorz, int patternIndex, int blendMode);
    // Corner colours top-left, top-right, bottom-right, bottom-left.
    void DrawCorners(int x, int y, float angle, float centerX, float centerY, float scaleX, float scaleY,
                     TColor colorTopLeft, TColor colorTopRight, TColor colorBottomRight, TColor colorBottomLeft,
                     bool mirrorVert, bool mirrorHorz, int patternIndex, int blendMode);
    void DrawPart(const TRect& sourceRect, int x, int y, float angle, float centerX, float centerY, float scaleX,
                  float scaleY, int red, int green, int blue, int alpha, bool mirrorVert, bool mirrorHorz,
                  int blendMode);
    // Shows exactly sourceRect of the whole image at (x, y).
    void DrawClipped(const TRect& sourceRect, int x, int y);

    // Builds the texture again, from the file when the picture came from one.
    void CreateTexture();

private:
    friend class TOmegaImageList;
    TImageListItem(TOmegaScreen& screen, std::string name, std::string filepath, TPixels picture, int tileWidth,
                   int tileHeight);

    struct Quad;
    void drawQuad(const Quad& quad);
    void drawTile(int x, int y, float angle, float centerX, float centerY, float scaleX, float scaleY,
                  const TColor (&colors)[4], bool mirrorVert, bool mirrorHorz, int patternIndex, int blendMode);
    void updateGrid();

    TOmegaScreen& screen_;
    std::string name_;
    std::string filepath_;
    TPixels picture_;          // kept only when the image did not come from a file
    std::unique_ptr<TDeviceTexture> texture_;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    int imageWidth_ = 1;
    int imageHeight_ = 1;
    int columns_ = 1;
    int rows_ = 1;
};

class TOmegaImageList {
public:
    explicit TOmegaImageList(TOmegaScreen& screen);
    ~TOmegaImageList();
    TOmegaImageList(const TOmegaImageList&) = delete;
    TOmegaImageList& operator=(const TOmegaImageList&) = delete;

    TOmegaScreen& Screen() { return screen_; }

    // The first image added under this exact name; nullptr when there is none.
    TImageListItem* Find(std::string_view name) const;
    // Tile sizes of 0 or below take the whole picture. Throw TFileError naming the image
    // (and the file) when the texture cannot be made.
    TImageListItem& Add(const std::string& name, TPixels picture, int tileWidth = 0, int tileHeight = 0);
    TImageListItem& AddFromFile(const std::string& name, const std::string& path, int tileWidth = 0,
                                int tileHeight = 0);
    // Frees the first image of that name; false when there is none.
    bool Free(std::string_view name);
    int Count() const { return static_cast<int>(items_.size()); }
    void RecreateTextures();

    // By name, with smoothing for this one draw; an absent image draws nothing.
    void DrawSmooth(std::string_view name, int x, int y, float angle, float centerX, float centerY, float scaleX,
                    float scaleY, int red, int green, int blue, int alpha, int patternIndex);
    void DrawSmoothBlend(std::string_view name, int x, int y, float angle, float centerX, float centerY,
                         float scaleX, float scaleY, int red, int green, int blue, int alpha, int patternIndex,
                         int blendMode);
    // Tile size of the named image; 0 x 0 when absent.
    TTileSize TileSize(std::string_view name) const;

private:
    TImageListItem& insert(std::unique_ptr<TImageListItem> item);

    TOmegaScreen& screen_;
    std::vector<std::unique_ptr<TImageListItem>> items_;
    // Every draw looks its image up by name, so the first image of each name is indexed.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, TImageListItem*, NameHash, std::equal_to<>> firstByName_;
};
