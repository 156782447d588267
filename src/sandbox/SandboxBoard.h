// The developer's tools over a level board, kept out of the game's: the built-in board with
// its frequent specials, the keys S, W and L, auto-play that takes a special now and then,
// specials set off at a tile, and a gone board dealt anew.
#pragma once

#include "controller/LevelBoard.h"

// The built-in board: a few holes, mostly lockers with a band of open fruits.
TBoardData SandboxBuiltInBoard();

class TSandboxBoard {
public:
    // Tunes `board` for frequent specials and deals the last board anew when one has gone.
    explicit TSandboxBoard(TLevelBoard& board);

    void Deal(const TBoardData& level);
    void DealWithIntro(const TBoardData& level);

    // S shuffle, W lockers away, L lost board. True when the key was one of these.
    bool BoardKey(char key);
    // One move of auto-play: a special now and then, else the board's move; false when it
    // found nothing to do.
    bool AutoMove();
    // At a tile of a resting board: 1 a uni bubble, 2 a blaster, 3 a hammer, each set off at
    // once; 4 a bomb in a group of three, which goes off as the group leaves.
    void SetOffSpecial(TPoint tile, int which);

private:
    TLevelBoard& board_;
    TBoardData level_;
    int autoMoves_ = 0;
};
