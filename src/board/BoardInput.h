// The board's share of the player's input, written once for the game, the sandbox, the soaks
// and the benchmarks: a press selects (and starts a drag), dragging onto a neighbour acts as
// the second click of a swap, a release ends the drag. Every click goes through the gate the
// controller supplies. And the search for a move the player could make now.
#pragma once

#include "GameBoardClass.h"

#include <functional>

// A special the player sets off with a click: a uni bubble, a hammer or a blaster, not webbed.
bool IsClickableSpecial(const TTileObject& tile);

struct TBoardMove {
    enum class TKind { None, Swap, Special };
    TKind Kind = TKind::None;
    TPoint From;   // the special for a Special move
    TPoint To;
    explicit operator bool() const { return Kind != TKind::None; }
};

// A swap that matches (the hint's pair), else an idle special to click; None on a stuck board.
TBoardMove FindMove(TGameBoard& board);
// An idle special to click, None when the board holds none.
TBoardMove FindSpecialMove(const TGameBoard& board);

class TBoardInput {
public:
    explicit TBoardInput(TGameBoard& board) : board_(board) {}

    // Whether board clicks are allowed now; unassigned, they always are.
    std::function<bool()> ClicksAllowed;
    // Whether a left press starts a drag (not while clicks are guided); unassigned, it does.
    std::function<bool()> DragsAllowed;

    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y);
    void MouseUp(int button);

    // The same at a tile's centre.
    void Press(TPoint tile, int button);
    void DragTo(TPoint tile);
    void Click(TPoint tile);
    // Plays `move` with a fresh selection; false when the gate was closed or there was no move.
    bool Play(const TBoardMove& move);

    bool Allowed() const { return !ClicksAllowed || ClicksAllowed(); }

private:
    TPoint tileCentre(TPoint tile) const;

    TGameBoard& board_;
};
