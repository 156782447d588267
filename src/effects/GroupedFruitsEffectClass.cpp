/*
 * Shows a matched group of tiles swelling in place, then hands them on one at a time.
 * StartGrouping keeps a copy of the board and sets each grouped tile's count to zero. ProcessFrame
 * counts and draws every grouped tile. When one reaches eight frames, it first releases every
 * grouped tool and flower through their own events, then, if still grouped, reports that tile
 * alone with a one-cell mask. Idle turns true once no tile is grouped.
 */
#include "GroupedFruitsEffectClass.h"

#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

// How far the tile has swollen at each count, in pixels right and down.
constexpr int kSwell[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 2}, {1, 2}};

bool isTool(std::uint8_t content)
{
    return content == kMagicKey || content == kBroom || content == kAerosol;
}

}  // namespace

TGroupedFruitsEffect::TGroupedFruitsEffect(TOmegaImageList& images)
    : images_(images)
{
}

bool TGroupedFruitsEffect::Idle() const
{
    for (const TTile& tile : tiles_)
        if (tile.Grouped) return false;
    return true;
}

void TGroupedFruitsEffect::StartGrouping(const TBoardData& board, const TSimpleObjectArray& grouped, int cascadeStep)
{
    // The copy replaces the previous one, so tiles still swelling from an earlier group are drawn
    // and reported from this newest board, while keeping their counts.
    snapshot_ = board;
    for (int i = 0; i < kTileCount; ++i)
        if (grouped.Cells[static_cast<std::size_t>(i)]) tiles_[static_cast<std::size_t>(i)] = TTile{true, 0};
    PlaySound(Sfx("FruitMatch"), cascadeStep);
}

void TGroupedFruitsEffect::ClearAll()
{
    // Drops every tile without raising any report.
    tiles_.fill(TTile{});
}

void TGroupedFruitsEffect::ProcessFrame()
{
    if (!Visible) return;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTile& tile = tiles_[static_cast<std::size_t>(TileIndex(x, y))];
            if (!tile.Grouped) continue;
            ++tile.Count;
            drawTile(x, y, tile.Count);
            // A tile reports on its eighth frame, after it has been drawn at full swell.
            if (tile.Count < kSwellFrames) continue;
            // This releases every grouped tool and flower, not only this tile. So a group's tools
            // and flowers go as soon as its first tile in column order finishes, before any of its
            // fruits is handed on.
            reportCollected();
            // A collected tool or flower has been reported already: it is not handed back as
            // a fruit as well, so it never falls and never counts as a landed fruit.
            TTile& now = tiles_[static_cast<std::size_t>(TileIndex(x, y))];
            if (!now.Grouped) continue;
            now.Grouped = false;
            TSimpleObjectArray one;
            one.At(x, y) = true;
            if (OnGroupingEffectComplete) OnGroupingEffectComplete(*this, snapshot_, one);
        }
}

void TGroupedFruitsEffect::reportCollected()
{
    // Tools first, then flowers, each loses its place before its report is raised.
    for (int pass = 0; pass < 2; ++pass)
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                TTile& tile = tiles_[static_cast<std::size_t>(TileIndex(x, y))];
                const std::uint8_t content = snapshot_.At(x, y).Content;
                if (!tile.Grouped) continue;
                // Pass 0 takes tools and pass 1 takes flowers, so every tool report comes before
                // any flower report.
                if (pass == 0 && isTool(content)) {
                    tile.Grouped = false;
                    if (OnNewToolAcquired) OnNewToolAcquired(*this, TPoint{x, y}, content);
                } else if (pass == 1 && content == kFlower) {
                    tile.Grouped = false;
                    if (OnNewFlowerAcquired) OnNewFlowerAcquired(*this, TPoint{x, y});
                }
            }
}

void TGroupedFruitsEffect::drawTile(int x, int y, int count) const
{
    const TTileObject& content = snapshot_.At(x, y);
    // Clamps the count to 1..8 and takes one off, giving a kSwell row from 0 to 7.
    const int step = (count < 1 ? 1 : (count > kSwellFrames ? kSwellFrames : count)) - 1;
    const TPoint at = TilePixel(TPoint{x, y}, BoardLeft, BoardTop);
    // The tremble is only a look: it never takes the game's dice.
    const int px = at.X - 3 + kSwell[step][0] + LooksRandom(2) - LooksRandom(2);
    const int py = at.Y - 3 + kSwell[step][1] + LooksRandom(2) - LooksRandom(2);
    std::string_view name = Img("FruitsOutsideBig");
    int frame = content.Content - 1;
    if (isTool(content.Content)) {
        name = Img("FlowingToolIcons");
        // Tool frames count from the magic key.
        frame = content.Content - kMagicKey;
    } else if (content.Content == kFlower) {
        name = Img("FlowersRooted");
        frame = NewFlowerIndex - 1;
    }
    if (TImageListItem* image = images_.Find(name)) image->Draw(px, py, frame < 0 ? 0 : frame);
    // A bomb tile gets its throbbing mark drawn on top, offset into the tile.
    if (content.FruitBomb == 1)
        if (TImageListItem* bomb = images_.Find(Img("FruitBomb"))) bomb->Draw(px + 4, py + 7, PulseFrameOf(Pulse));
}
