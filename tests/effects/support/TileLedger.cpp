/*
 * Judges the board after a frame and tells when the move pipeline is quiet. BoardViolation returns
 * the ledger's first fault, or else the first broken tile rule with its position, or else a slot
 * count mismatch; an empty string means all is well. PipelineAtRest needs both no running effect
 * and no pending shuffle.
 */
#include "TileLedger.h"

std::string BoardViolation(const TLevelBoard& rig, const TTileLedger& ledger, int slots)
{
    if (!ledger.Fault.empty()) return ledger.Fault;
    int liveSlots = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = rig.Board.Board().At(x, y);
            const std::uint8_t state = rig.Board.TileStateAt({x, y});
            const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            // Checked both ways: an unused tile must have the stopper state, and the stopper state
            // appears on unused tiles only.
            if ((tile.Kind == okUnused) != (state == kTileStopper)) return "unused tile and stopper state differ" + at;
            if (tile.Kind == okTempBlank && state != kTileDropping) return "empty slot not waiting to be filled" + at;
            if (tile.Kind == okLocker || tile.Kind == okFruit) {
                const bool fruitColour = tile.Content >= 1 && tile.Content <= FruitKindCount;
                const bool special = tile.Content == kUniFruit || (tile.Content >= kHammer && tile.Content <= kAerosol);
                if (!fruitColour && !special) return "invalid content " + std::to_string(tile.Content) + at;
            }
            if (tile.Web != 0 && tile.Kind == okTempBlank) return "web on an empty slot" + at;
            if (tile.WormState != 0 && tile.Kind != okFruit) return "worm outside a fruit" + at;
            // A busy tile is always held by the effect its state names, and only then.
            const std::uint8_t held = ledger.Held(TileIndex(x, y));
            const bool busy =
                state == kTileSwapping || state == kTileOpening || state == kTileGrouped || state == kTileHammered;
            // State and ledger must agree on whether the tile is held and on which state holds it;
            // a tile in kTileGrouped held as kTileSwapping also fails.
            if (busy != (held != 0) || (busy && held != state))
                return "tile busy without its effect" + at + ": state " + std::to_string(state) + ", held as " +
                       std::to_string(held);
            liveSlots += tile.Kind == okUnused ? 0 : 1;
        }
    // slots is counted once from the level and passed in, so any tile turned unused or brought
    // back in play shows here.
    if (liveSlots != slots) return "board slots not conserved";
    return {};
}

bool PipelineAtRest(const TLevelBoard& rig)
{
    return rig.Pipeline.AtRest() && !rig.Pipeline.ShufflePending();
}

