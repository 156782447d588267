/*
 * Plays the opening of lockers handed over in groups. StartOpening copies the board and puts each
 * given tile into state 1 (special mark blinking) or 2 (doors cracking). ProcessFrame, called once
 * a frame, steps each opening tile's animation, draws it from the board copied at the latest
 * start, and fires the callbacks. Each group gets a batch number so its break sound plays once
 * however many tiles it has. Tiles open and report independently, so groups started on different
 * frames overlap.
 */
#include "OpeningLockersClass.h"

#include "TileContentDraw.h"
#include "board/GameBoardClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

// Alpha of the crack overlay laid over the doors; the doors themselves are drawn without it.
constexpr int kCrackAlpha = 120;

// The frame an animation shows now, without stepping it; kBlankPattern on a gap or before its start.
int frameOf(const TAnimData& anim)
{
    // Unlike TAnimData::Current this never moves a position below 1 and reads no digits, so const
    // drawing code can call it; a reset animation at position 0 counts as blank.
    const int position = anim.Position();
    if (position < 1 || position > static_cast<int>(anim.Seq().size())) return kBlankPattern;
    const char c = anim.Seq()[static_cast<std::size_t>(position - 1)];
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return kBlankPattern;
}

bool onGap(const TAnimData& anim)
{
    // True once the animation has started and shows a '-' frame: for the crack sequence that is
    // positions 9 to 11, after the doors have broken.
    return anim.Position() >= 1 && frameOf(anim) == kBlankPattern;
}

// A special other than a flower blinks its mark before its locker breaks.
bool hidesSpecial(const TTileObject& tile)
{
    return tile.FruitBomb == 1 || tile.Content == kUniFruit ||
           (tile.Content >= kHammer && tile.Content <= kAerosol && tile.Content != kFlower);
}

}  // namespace

TOpeningLockers::TOpeningLockers(TOmegaImageList& images)
    : images_(images)
{
    // Both sequences play once and then hold their last, blank frame: the crack runs 11 frames
    // with doors for the first 8, and the mark runs 22 frames of which 13 are visible.
    for (TTile& tile : tiles_) {
        tile.CrackAnim.SetSeq("ABBBCDEF---");
        tile.CrackAnim.Looped = false;
        tile.MarkAnim.SetSeq("AABBCCDDEEEFF---------");
        tile.MarkAnim.Looped = false;
    }
    batchSounded_.fill(true);
}

bool TOpeningLockers::Idle() const
{
    for (const TTile& tile : tiles_)
        if (tile.OpenState != 0) return false;
    return true;
}

void TOpeningLockers::StartOpening(const TBoardData& board, const TSimpleObjectArray& lockers)
{
    snapshot_ = board;
    // Batch numbers cycle 1..50: from 0 or from 50 the next is 1, so index 0 of batchSounded_ is
    // never claimed.
    batch_ = batch_ >= kBatchCount ? 1 : batch_ + 1;
    batchSounded_[static_cast<std::size_t>(batch_)] = false;
    // If any locker of the group hides a special, every locker of the group waits through the mark
    // stage, so the group still breaks together; tiles with no special draw no mark meanwhile.
    bool withSpecial = false;
    for (int i = 0; i < kTileCount; ++i)
        if (lockers.Cells[static_cast<std::size_t>(i)] && hidesSpecial(board.Tiles[static_cast<std::size_t>(i)]))
            withSpecial = true;
    for (int i = 0; i < kTileCount; ++i) {
        if (!lockers.Cells[static_cast<std::size_t>(i)]) continue;
        TTile& tile = tiles_[static_cast<std::size_t>(i)];
        tile.OpenState = withSpecial ? 1 : 2;
        tile.CrackAnim.Reset();
        tile.MarkAnim.Reset();
        tile.PiecesSent = false;
        tile.Batch = batch_;
    }
}

void TOpeningLockers::ClearAll()
{
    for (TTile& tile : tiles_) tile.OpenState = 0;
    batchSounded_.fill(true);
    batch_ = 0;
}

void TOpeningLockers::ProcessFrame()
{
    if (!Visible) return;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTile& tile = tiles_[static_cast<std::size_t>(TileIndex(x, y))];
            if (tile.OpenState != 1 && tile.OpenState != 2) continue;
            if (tile.OpenState == 1)
                tile.MarkAnim.Step();
            else
                tile.CrackAnim.Step();
            drawTile(x, y, tile);
            if (tile.OpenState == 1) {
                if (tile.MarkAnim.AtEnd()) tile.OpenState = 2;
                continue;
            }
            // The group's sound plays when the first of its tiles reaches a gap frame. Each tile
            // asks once for its pieces, passing the copied board and a set holding only this tile.
            if (onGap(tile.CrackAnim)) {
                if (!batchSounded_[static_cast<std::size_t>(tile.Batch)]) {
                    batchSounded_[static_cast<std::size_t>(tile.Batch)] = true;
                    PlaySound(Sfx("LockerBreak"));
                }
                if (!tile.PiecesSent) {
                    tile.PiecesSent = true;
                    TSimpleObjectArray one;
                    one.At(x, y) = true;
                    if (OnPiecesEffectRequest) OnPiecesEffectRequest(*this, snapshot_, one);
                }
            }
            // The handler may have started another opening on this tile: look again.
            TTile& now = tiles_[static_cast<std::size_t>(TileIndex(x, y))];
            // Idle() is asked after this tile is set to 0, so it reports true only for the last
            // tile still opening.
            if (now.OpenState == 2 && now.CrackAnim.AtEnd()) {
                now.OpenState = 0;
                TSimpleObjectArray one;
                one.At(x, y) = true;
                if (OnOpeningEffectComplete) OnOpeningEffectComplete(*this, one, Idle());
            }
        }
}

void TOpeningLockers::drawTile(int x, int y, const TTile& tile) const
{
    const TTileObject& content = snapshot_.At(x, y);
    const TPoint at = TilePixel(TPoint{x, y}, BoardLeft, BoardTop);
    if (TImageListItem* lockers = images_.Find(Img("Lockers")))
        lockers->Draw(at.X - 6, at.Y - 2, content.LockerStyle + 5);
    DrawTileContent(images_, content, at.X, at.Y, UniColor);
    if (content.FruitBomb == 1)
        if (TImageListItem* bomb = images_.Find(Img("FruitBomb"))) bomb->Draw(at.X + 4, at.Y + 7, PulseFrameOf(Pulse));
    if (!onGap(tile.CrackAnim)) {
        if (TImageListItem* doors = images_.Find(Img("LockerDoors")))
            doors->Draw(at.X + 1, at.Y - 2, content.LockerStyle - 1);
        const int crack = frameOf(tile.CrackAnim);
        if (TImageListItem* cracks = images_.Find(Img("LockerCrack")))
            cracks->DrawColor(at.X + 1, at.Y - 2, 0, 0, 0, 1, 1, 255, 255, 255, kCrackAlpha, crack == kBlankPattern ? 0 : crack, 0);
    }
    // While cracking, the mark animation rests on its last, blank frame, so the mark shows only in
    // state 1.
    if (hidesSpecial(content)) {
        const int mark = frameOf(tile.MarkAnim);
        if (mark != kBlankPattern)
            if (TImageListItem* marks = images_.Find(Img("SpecialLockerMark"))) marks->Draw(at.X, at.Y, mark);
    }
}
