/*
 * Holds named images, each a device texture cut into a grid of equal tiles, and turns every draw
 * call into one quad handed to TOmegaScreen::DrawQuad. TOmegaImageList owns the items in insertion
 * order and indexes the first item of each name. It registers with the screen so ResetDevice can
 * rebuild every texture. The draw methods funnel through drawTile or straight into drawQuad, which
 * applies mirroring, scale and rotation about a pivot; the screen then tints the corners and picks
 * the blend and filtering.
 */
#include "OmegaImageList.h"

#include "platform/Files.h"
#include "platform/PlatformError.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Exact values at multiples of 90 degrees keep unrotated and quarter-turned sprites on
// whole pixels.
void cosSin(float degrees, float& cosValue, float& sinValue)
{
    // Whole multiples of 90 use the exact tables. The double fmod folds any turn count into 0..3:
    // -90 degrees gives turns -1, fmod -1, plus 4 is 3, so cos 0 and sin -1; 450 degrees gives
    // quarter 1.
    const float turns = degrees / 90.0f;
    if (turns == std::floor(turns)) {
        static const float kCos[4] = {1, 0, -1, 0};
        static const float kSin[4] = {0, 1, 0, -1};
        const int quarter = static_cast<int>(std::fmod(std::fmod(turns, 4.0f) + 4.0f, 4.0f));
        cosValue = kCos[quarter];
        sinValue = kSin[quarter];
        return;
    }
    // Other angles are computed in double precision and rounded to float once.
    const double radians = degrees * std::numbers::pi / 180.0;
    cosValue = static_cast<float>(std::cos(radians));
    sinValue = static_cast<float>(std::sin(radians));
}

TColor channelsColor(int red, int green, int blue, int alpha)
{
    return MakeColor(red, green, blue, alpha);
}

}  // namespace

// One textured quad before transformation: its screen rectangle, the texel rectangle it
// shows, and how it is turned, scaled, coloured and blended.
struct TImageListItem::Quad {
    // Screen position and size in pixels before scaling.
    float X, Y, Width, Height;
    // Source rectangle in picture pixels, U0,V0 top-left and U1,V1 bottom-right, before mirroring.
    float U0, V0, U1, V1;
    // Angle in degrees; CenterX and CenterY place the pivot as fractions of Width and Height, so
    // 0.5, 0.5 turns about the middle.
    float Angle, CenterX, CenterY, ScaleX, ScaleY;
    TColor Colors[4];
    bool MirrorVert, MirrorHorz;
    // Passed on to TOmegaScreen::DrawQuad, where -1 keeps the mode in force.
    int BlendMode;
};

TImageListItem::TImageListItem(TOmegaScreen& screen, std::string name, std::string filepath, TPixels picture,
                               int tileWidth, int tileHeight)
    : screen_(screen), name_(std::move(name)), filepath_(std::move(filepath)), picture_(std::move(picture)),
      tileWidth_(tileWidth), tileHeight_(tileHeight)
{
}

void TImageListItem::CreateTexture()
{
    // A file image is read into a local, so its pixels are not kept on the item.
    TPixels fromFile;
    const bool useFile = !filepath_.empty();
    try {
        if (useFile) fromFile = LoadImageFile(filepath_);
        const TPixels& picture = useFile ? fromFile : picture_;
        // texture_ is replaced only after the device returns, so a throwing load leaves the
        // previous texture in place.
        texture_ = screen_.Device().CreateTexture(picture, name_);
        // Sizes of at least 1 keep updateGrid's divisions meaningful for an empty picture.
        imageWidth_ = picture.Width > 0 ? picture.Width : 1;
        imageHeight_ = picture.Height > 0 ? picture.Height : 1;
    } catch (const TFileError& error) {
        throw TFileError("Error creating texture " + name_ + ": " + error.what());
    }
    // Tile sizes of 0 or below take the whole picture, giving one pattern.
    if (tileWidth_ < 1) tileWidth_ = imageWidth_;
    if (tileHeight_ < 1) tileHeight_ = imageHeight_;
    updateGrid();
}

void TImageListItem::SetTileWidth(int width)
{
    tileWidth_ = width > 0 ? width : imageWidth_;
    updateGrid();
}

void TImageListItem::SetTileHeight(int height)
{
    tileHeight_ = height > 0 ? height : imageHeight_;
    updateGrid();
}

void TImageListItem::updateGrid()
{
    // Integer division drops leftover pixels: a 50-pixel-wide picture with 16-pixel tiles has 3
    // columns, and its last 2 pixel columns are never addressed. A tile wider than the picture
    // gives 0, which is raised to 1 below.
    columns_ = tileWidth_ > 0 ? imageWidth_ / tileWidth_ : 1;
    rows_ = tileHeight_ > 0 ? imageHeight_ / tileHeight_ : 1;
    if (columns_ < 1) columns_ = 1;
    if (rows_ < 1) rows_ = 1;
}

void TImageListItem::drawQuad(const Quad& quad)
{
    // An item without a texture draws nothing.
    if (!texture_) return;
    // A scale of exactly 0 counts as 1.
    const float scaleX = quad.ScaleX == 0.0f ? 1.0f : quad.ScaleX;
    const float scaleY = quad.ScaleY == 0.0f ? 1.0f : quad.ScaleY;
    // The pivot sits at a fraction of the unscaled quad, so scaling and rotation keep that screen
    // point fixed.
    const float pivotX = quad.X + quad.Width * quad.CenterX;
    const float pivotY = quad.Y + quad.Height * quad.CenterY;
    float cosA = 1, sinA = 0;
    cosSin(quad.Angle, cosA, sinA);

    // Mirroring swaps texel coordinates, not corner positions, so the quad keeps its place and
    // only the picture flips.
    float u0 = quad.U0, u1 = quad.U1, v0 = quad.V0, v1 = quad.V1;
    if (quad.MirrorHorz) std::swap(u0, u1);
    if (quad.MirrorVert) std::swap(v0, v1);

    // Corners top-left, top-right, bottom-right, bottom-left. The quad covers exactly the
    // tile's pixels, so unscaled texel (i, j) lands on pixel (X + i, Y + j).
    const float cornerX[4] = {quad.X, quad.X + quad.Width, quad.X + quad.Width, quad.X};
    const float cornerY[4] = {quad.Y, quad.Y, quad.Y + quad.Height, quad.Y + quad.Height};
    const float cornerU[4] = {u0, u1, u1, u0};
    const float cornerV[4] = {v0, v0, v1, v1};
    TQuadVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        // Each corner is scaled relative to the pivot, rotated by the usual 2D rotation and moved
        // back.
        const float dx = scaleX * (cornerX[i] - pivotX);
        const float dy = scaleY * (cornerY[i] - pivotY);
        corners[i].X = pivotX + cosA * dx - sinA * dy;
        corners[i].Y = pivotY + sinA * dx + cosA * dy;
        corners[i].Color = quad.Colors[i];
        corners[i].U = cornerU[i];
        corners[i].V = cornerV[i];
    }
    // Unturned and unscaled, every texel lands on its own pixel, so smoothing would show nothing.
    const bool texelExact = cosA == 1.0f && sinA == 0.0f && scaleX == 1.0f && scaleY == 1.0f &&
                            std::fabs(quad.U1 - quad.U0) == quad.Width && std::fabs(quad.V1 - quad.V0) == quad.Height;
    // The absolute texel widths let a mirrored quad still count as texel-exact, while a whole
    // picture squeezed into a smaller tile does not.
    screen_.DrawQuad(*texture_, corners, quad.BlendMode, texelExact);
}

void TImageListItem::drawTile(int x, int y, float angle, float centerX, float centerY, float scaleX, float scaleY,
                              const TColor (&colors)[4], bool mirrorVert, bool mirrorHorz, int patternIndex,
                              int blendMode)
{
    // kBlankPattern and any index below kWholeImage draw nothing.
    if (patternIndex == kBlankPattern || patternIndex < kWholeImage) return;
    Quad quad{static_cast<float>(x), static_cast<float>(y), static_cast<float>(tileWidth_),
              static_cast<float>(tileHeight_), 0, 0, 0, 0, angle, centerX, centerY, scaleX, scaleY,
              {colors[0], colors[1], colors[2], colors[3]}, mirrorVert, mirrorHorz, blendMode};
    // For the whole image the texel rectangle is the full picture while the quad stays tile-sized,
    // so a picture larger than its tile is shrunk to fit.
    if (patternIndex == kWholeImage) {
        quad.U1 = static_cast<float>(imageWidth_);
        quad.V1 = static_cast<float>(imageHeight_);
    } else {
        const int last = PatternCount() - 1;
        // Indices past the grid are clamped to the last tile.
        if (patternIndex > last) patternIndex = last;
        // Patterns run row by row: a 64 x 32 picture with 16 x 16 tiles has 4 columns, and pattern
        // 5 is column 1, row 1, texels 16..32 across and 16..32 down.
        const int column = patternIndex % columns_;
        const int row = patternIndex / columns_;
        quad.U0 = static_cast<float>(column * tileWidth_);
        quad.U1 = static_cast<float>((column + 1) * tileWidth_);
        quad.V0 = static_cast<float>(row * tileHeight_);
        quad.V1 = static_cast<float>((row + 1) * tileHeight_);
    }
    drawQuad(quad);
}

void TImageListItem::Draw(int x, int y, int patternIndex)
{
    const TColor white[4] = {kWhite, kWhite, kWhite, kWhite};
    // Blend mode 0 is set explicitly, so this draw does not inherit whatever mode the screen had.
    drawTile(x, y, 0, 0, 0, 1, 1, white, false, false, patternIndex, 0);
}

void TImageListItem::DrawColor(int x, int y, float angle, float centerX, float centerY, float scaleX, float scaleY,
                               int red, int green, int blue, int alpha, int patternIndex, int blendMode)
{
    // MakeColor keeps only the low eight bits of each channel, so values outside 0..255 wrap.
    const TColor color = channelsColor(red, green, blue, alpha);
    const TColor colors[4] = {color, color, color, color};
    drawTile(x, y, angle, centerX, centerY, scaleX, scaleY, colors, false, false, patternIndex, blendMode);
}

void TImageListItem::DrawMirrored(int x, int y, float angle, float centerX, float centerY, float scaleX,
                                  float scaleY, TColor color, bool mirrorVert, bool mirrorHorz, int patternIndex,
                                  int blendMode)
{
    const TColor colors[4] = {color, color, color, color};
    drawTile(x, y, angle, centerX, centerY, scaleX, scaleY, colors, mirrorVert, mirrorHorz, patternIndex, blendMode);
}

void TImageListItem::DrawCorners(int x, int y, float angle, float centerX, float centerY, float scaleX, float scaleY,
                                 TColor colorTopLeft, TColor colorTopRight, TColor colorBottomRight,
                                 TColor colorBottomLeft, bool mirrorVert, bool mirrorHorz, int patternIndex,
                                 int blendMode)
{
    const TColor colors[4] = {colorTopLeft, colorTopRight, colorBottomRight, colorBottomLeft};
    drawTile(x, y, angle, centerX, centerY, scaleX, scaleY, colors, mirrorVert, mirrorHorz, patternIndex, blendMode);
}

void TImageListItem::DrawPart(const TRect& sourceRect, int x, int y, float angle, float centerX, float centerY,
                              float scaleX, float scaleY, int red, int green, int blue, int alpha, bool mirrorVert,
                              bool mirrorHorz, int blendMode)
{
    // An empty or inverted source rectangle draws nothing.
    if (sourceRect.Width() <= 0 || sourceRect.Height() <= 0) return;
    const TColor color = channelsColor(red, green, blue, alpha);
    // The quad takes the source rectangle's size, so unscaled it shows texels one to one; no tile
    // grid or pattern clamping applies here.
    const Quad quad{static_cast<float>(x), static_cast<float>(y), static_cast<float>(sourceRect.Width()),
                    static_cast<float>(sourceRect.Height()), static_cast<float>(sourceRect.Left),
                    static_cast<float>(sourceRect.Top), static_cast<float>(sourceRect.Right),
                    static_cast<float>(sourceRect.Bottom), angle, centerX, centerY, scaleX, scaleY,
                    {color, color, color, color}, mirrorVert, mirrorHorz, blendMode};
    drawQuad(quad);
}

void TImageListItem::DrawClipped(const TRect& sourceRect, int x, int y)
{
    // An empty rectangle would switch clipping off in the device: it shows nothing instead.
    if (sourceRect.Width() <= 0 || sourceRect.Height() <= 0) return;
    // The clip is the destination rectangle; the draw is shifted by the source rectangle's
    // top-left so that point of the picture lands at (x, y).
    screen_.SetClip(x, y, sourceRect.Width(), sourceRect.Height());
    Draw(x - sourceRect.Left, y - sourceRect.Top, kWholeImage);
    // This removes all clipping, including any clip set before the call.
    screen_.ClearClip();
}

TOmegaImageList::TOmegaImageList(TOmegaScreen& screen)
    : screen_(screen)
{
    // Registering lets TOmegaScreen::ResetDevice rebuild this list's textures; the destructor
    // unregisters, so a destroyed list is not reached.
    screen_.AttachImageList(this);
}

TOmegaImageList::~TOmegaImageList()
{
    screen_.DetachImageList(this);
}

TImageListItem* TOmegaImageList::Find(std::string_view name) const
{
    // The transparent hash and equal_to<> allow lookup by string_view without building a
    // std::string.
    const auto found = firstByName_.find(name);
    return found == firstByName_.end() ? nullptr : found->second;
}

TImageListItem& TOmegaImageList::insert(std::unique_ptr<TImageListItem> item)
{
    // The texture is made before the item is stored, so when CreateTexture throws, the unique_ptr
    // destroys the item and neither the list nor the index changes.
    item->CreateTexture();
    // Only a picture that cannot be read again from its file is kept in memory.
    if (!item->filepath_.empty()) item->picture_ = TPixels{};
    TImageListItem& added = *item;
    items_.push_back(std::move(item));
    // try_emplace leaves an existing entry alone, so with duplicate names the index keeps the
    // earliest item. Its pointer survives vector growth because each item lives behind a
    // unique_ptr.
    firstByName_.try_emplace(added.Name(), &added);
    return added;
}

TImageListItem& TOmegaImageList::Add(const std::string& name, TPixels picture, int tileWidth, int tileHeight)
{
    return insert(std::unique_ptr<TImageListItem>(
        new TImageListItem(screen_, name, std::string(), std::move(picture), tileWidth, tileHeight)));
}

TImageListItem& TOmegaImageList::AddFromFile(const std::string& name, const std::string& path, int tileWidth,
                                             int tileHeight)
{
    return insert(std::unique_ptr<TImageListItem>(
        new TImageListItem(screen_, name, path, TPixels{}, tileWidth, tileHeight)));
}

bool TOmegaImageList::Free(std::string_view name)
{
    TImageListItem* first = Find(name);
    if (!first) return false;
    // The index entry is dropped first; the scan then erases the freed item and picks the next
    // item of that name, in insertion order, to index in its place.
    firstByName_.erase(firstByName_.find(name));
    TImageListItem* next = nullptr;
    for (auto it = items_.begin(); it != items_.end();) {
        if (it->get() == first) {
            it = items_.erase(it);
            continue;
        }
        if (!next && (*it)->Name() == name) next = it->get();
        ++it;
    }
    if (next) firstByName_.emplace(next->Name(), next);
    return true;
}

void TOmegaImageList::RecreateTextures()
{
    // An item whose file cannot be read throws out of the loop, and later items keep their old
    // textures.
    for (auto& item : items_) item->CreateTexture();
}

void TOmegaImageList::DrawSmooth(std::string_view name, int x, int y, float angle, float centerX, float centerY,
                                 float scaleX, float scaleY, int red, int green, int blue, int alpha,
                                 int patternIndex)
{
    // Blend mode 0 draws normally.
    DrawSmoothBlend(name, x, y, angle, centerX, centerY, scaleX, scaleY, red, green, blue, alpha, patternIndex, 0);
}

void TOmegaImageList::DrawSmoothBlend(std::string_view name, int x, int y, float angle, float centerX,
                                      float centerY, float scaleX, float scaleY, int red, int green, int blue,
                                      int alpha, int patternIndex, int blendMode)
{
    TImageListItem* image = Find(name);
    // A missing name draws nothing.
    if (!image) return;
    // Restores the caller's setting rather than forcing it off, so a component that smooths
    // a whole pass keeps smoothing after using this helper.
    const bool wasSmooth = screen_.SmoothFilter();
    // The screen still skips smoothing for texel-exact quads, so an unturned, unscaled tile draws
    // unsmoothed anyway.
    screen_.SetSmoothFilter(true);
    image->DrawColor(x, y, angle, centerX, centerY, scaleX, scaleY, red, green, blue, alpha, patternIndex, blendMode);
    screen_.SetSmoothFilter(wasSmooth);
}

TTileSize TOmegaImageList::TileSize(std::string_view name) const
{
    const TImageListItem* image = Find(name);
    if (!image) return {};
    return {image->TileWidth(), image->TileHeight()};
}
