// The twenty trophies: what each asks of the player and what the announcement and the
// trophy room's tooltip say about it. Texts are Windows-1252.
#pragma once

#include "board/GeneralDataClass.h"

constexpr int kTrophyKinds = tk500Spiders;   // kinds 1..20

// The five counters a player's trophies keep, in the order of the save.
enum class TTrophyCounter { Flowers, Tiles, Fruits, Spiders, Worms };
constexpr int kTrophyCounters = 5;

struct TTrophyText {
    const char* Title;
    const char* Announcement[2];   // the second line may be empty
    const char* ToolTip[2];
};

// The texts of kind 1..20; empty texts for any other kind.
const TTrophyText& TrophyText(int kind);

// The number a counter, the score or the gold medals must reach for the kind; 0 for the kinds
// earned by a condition (an island all gold, all gold, all levels) and for no kind.
int TrophyThreshold(int kind);

inline bool IsTrophyKind(int kind)
{
    return kind >= 1 && kind <= kTrophyKinds;
}
