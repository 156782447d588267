// Lockers of a locker group cracking open: each shows its content behind breaking doors,
// asks for its flying pieces, and is handed back to the board on its own. A group that hides
// a special blinks its marks first.
#pragma once

#include "engine/PulseAnim.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/AnimDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TOpeningLockers {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit TOpeningLockers(TOmegaImageList& images);

    bool Visible = true;
    // The colour a uni fruit shows; the controller copies the board's before each start.
    std::uint8_t UniColor = 1;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // Once per tile, when its doors fall away.
    std::function<void(TOpeningLockers& sender, TBoardData boardDataTmp, TSimpleObjectArray lockersToOpen)>
        OnPiecesEffectRequest;
    // Once per tile, when it has opened; only the last tile still opening says it is the last.
    std::function<void(TOpeningLockers& sender, TSimpleObjectArray lockersToOpen, bool isLastOpeningEffect)>
        OnOpeningEffectComplete;

    void StartOpening(const TBoardData& board, const TSimpleObjectArray& lockers);
    void ClearAll();
    void ProcessFrame();

    // 0 idle, 1 showing the special mark, 2 cracking.
    int OpenState(TPoint tile) const { return IsOnBoard(tile) ? tiles_[static_cast<std::size_t>(TileIndex(tile))].OpenState : 0; }
    bool Idle() const;

private:
    static constexpr int kBatchCount = 50;
    struct TTile {
        int OpenState = 0;
        TAnimData CrackAnim;
        TAnimData MarkAnim;
        bool PiecesSent = false;
        int Batch = 1;
    };
    void drawTile(int x, int y, const TTile& tile) const;

    TOmegaImageList& images_;
    TBoardData snapshot_;
    std::array<TTile, kTileCount> tiles_;
    int batch_ = 0;
    std::array<bool, kBatchCount + 1> batchSounded_{};   // 1..50; set: the batch has sounded
};
