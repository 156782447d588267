// The soaks' bookkeeping of the move pipeline: which effect holds each tile, as the board's
// requests and the effects' reports say, and the board's soundness after a frame.
#pragma once

#include "controller/LevelBoard.h"

#include <array>
#include <cstdint>
#include <string>

// Which effect holds each tile, as the requests and reports say.
class TTileLedger {
public:
    // Each hook saves the handler already installed and calls it after the ledger's own step, so
    // earlier handlers keep working, and wrappers installed later run before the ledger's. The
    // lambdas capture this, so the ledger must stay alive for as long as the rig runs frames.
    explicit TTileLedger(TLevelBoard& rig)
        : rig_(rig)
    {
        TGameBoard& board = rig.Board;
        const auto swapRequest = board.OnSwapEffectRequest;
        board.OnSwapEffectRequest = [this, swapRequest](TGameBoard& b, TSwappedObjectsData data, bool match) {
            // A tile already held when taken records a fault, and the new state then replaces the
            // old.
            take(data.Object1Pos, kTileSwapping);
            take(data.Object2Pos, kTileSwapping);
            swapRequest(b, data, match);
        };
        const auto opening = board.OnOpeningLockersEffectRequest;
        board.OnOpeningLockersEffectRequest = [this, opening](TGameBoard& b, TBoardData data, TSimpleObjectArray mask) {
            takeAll(mask, kTileOpening);
            opening(b, data, mask);
        };
        const auto grouped = board.OnGroupedFruitsEffectRequest;
        board.OnGroupedFruitsEffectRequest = [this, grouped](TGameBoard& b, TBoardData data, TSimpleObjectArray mask,
                                                             bool combos, TPoint pos) {
            takeAll(mask, kTileGrouped);
            grouped(b, data, mask, combos, pos);
        };
        // One wrapper serves both the plain finish and the swap back, and each gives back both
        // swapped positions.
        for (TSwapEffect::TSwapEffectCompleteEvent* event : {&rig.Swap.OnEffectComplete, &rig.Swap.OnSwapBackComplete}) {
            const auto inner = *event;
            *event = [this, inner](TSwapEffect& s, TTileObjectKind k, TPoint a, TPoint b) {
                give(a);
                give(b);
                inner(s, k, a, b);
            };
        }
        const auto opened = rig.Opening.OnOpeningEffectComplete;
        rig.Opening.OnOpeningEffectComplete = [this, opened](TOpeningLockers& s, TSimpleObjectArray tile, bool last) {
            giveAll(tile);
            opened(s, tile, last);
        };
        const auto done = rig.Grouped.OnGroupingEffectComplete;
        rig.Grouped.OnGroupingEffectComplete = [this, done](TGroupedFruitsEffect& s, TBoardData data, TSimpleObjectArray tile) {
            giveAll(tile);
            done(s, data, tile);
        };
        // A new tool or flower is reported on one tile, which is given back alone.
        const auto tool = rig.Grouped.OnNewToolAcquired;
        rig.Grouped.OnNewToolAcquired = [this, tool](TGroupedFruitsEffect& s, TPoint pos, int idx) {
            give(pos);
            tool(s, pos, idx);
        };
        const auto flower = rig.Grouped.OnNewFlowerAcquired;
        rig.Grouped.OnNewFlowerAcquired = [this, flower](TGroupedFruitsEffect& s, TPoint pos) {
            give(pos);
            flower(s, pos);
        };
        // A hammer holds its own tile from the click, and the tiles it strikes, until the
        // smashed tiles are emptied; a hammer still swinging is left out of another's smash.
        const auto hammer = board.OnHammerEffectRequest;
        board.OnHammerEffectRequest = [this, hammer](TGameBoard& b, TPoint pos) {
            take(pos, kTileHammered);
            // The clicked tile is held and also marked as swinging, so another hammer's finish
            // does not give it back early.
            swinging_.At(pos) = true;
            hammer(b, pos);
        };
        const auto hit = rig.Hammer.OnHit;
        // Clearing the mark at the hit lets the next smash finish give this hammer's tile back
        // with the rest.
        rig.Hammer.OnHit = [this, hit](THammerEffect& s, TPoint pos) {
            swinging_.At(pos) = false;
            hit(s, pos);
        };
        const auto hammered = board.OnHammeredObjectsEffectRequest;
        board.OnHammeredObjectsEffectRequest = [this, hammered](TGameBoard& b, TBoardData data, TSimpleObjectArray mask) {
            takeAll(mask, kTileHammered);
            hammered(b, data, mask);
        };
        const auto smashed = rig.Hammered.OnFinish;
        rig.Hammered.OnFinish = [this, smashed](THammeredObjectsEffect& s) {
            // Gives back every tile held as hammered except those whose hammer has not hit; with
            // one hammer that hit at (2, 2) and another still swinging at (6, 6), only (2, 2) and
            // its struck tiles are freed.
            for (int x = 1; x <= kBoardSize; ++x)
                for (int y = 1; y <= kBoardSize; ++y)
                    if (held_[static_cast<std::size_t>(TileIndex(x, y))] == kTileHammered && !swinging_.At(x, y)) give({x, y});
            smashed(s);
        };
    }

    // Only the first problem is kept, since take and give write it only while it is empty.
    std::string Fault;
    bool Empty() const
    {
        for (const std::uint8_t held : held_)
            if (held != 0) return false;
        return true;
    }
    // Returns 0 for a free tile, otherwise the state the holding effect should leave on the board.
    std::uint8_t Held(int index) const { return held_[static_cast<std::size_t>(index)]; }

private:
    void take(TPoint tile, std::uint8_t state)
    {
        std::uint8_t& held = held_[static_cast<std::size_t>(TileIndex(tile))];
        if (held != 0 && Fault.empty()) Fault = "tile handed out twice" + at(tile);
        held = state;
    }
    void takeAll(const TSimpleObjectArray& mask, std::uint8_t state)
    {
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                if (mask.At(x, y)) take({x, y}, state);
    }
    void give(TPoint tile)
    {
        std::uint8_t& held = held_[static_cast<std::size_t>(TileIndex(tile))];
        if (Fault.empty()) {
            // Giving back checks that the board still shows the state recorded at take; the slot
            // is cleared either way.
            if (held == 0) Fault = "tile reported back that no effect held" + at(tile);
            else if (rig_.Board.TileStateAt(tile) != held) Fault = "tile changed while an effect held it" + at(tile);
        }
        held = 0;
    }
    void giveAll(const TSimpleObjectArray& mask)
    {
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                if (mask.At(x, y)) give({x, y});
    }
    static std::string at(TPoint tile) { return " at (" + std::to_string(tile.X) + ", " + std::to_string(tile.Y) + ")"; }

    TLevelBoard& rig_;
    // One byte per tile index: 0 when no effect holds it, otherwise the busy state it was taken
    // with.
    std::array<std::uint8_t, kTileCount> held_{};
    // Set from a hammer request until that hammer's hit.
    TSimpleObjectArray swinging_;
};

// What is wrong with the board and the ledger now, or empty when nothing is; slots counts the
// tiles in play, which never change.
std::string BoardViolation(const TLevelBoard& rig, const TTileLedger& ledger, int slots);

// No effect runs and no shuffle waits.
bool PipelineAtRest(const TLevelBoard& rig);
