// The heroine's island's part of a player's progress: which objects stand on her island,
// which levels' plants were announced, the shop's unlocked and bought flags, and its last
// unlocked tab.
#pragma once

#include <functional>

struct TIslandScene;
class TPlayerRecordOwners;

// A new player has nothing placed and everything locked. After the shop's flags are in,
// creaturesSwitch runs, so the butterflies and fairies follow the loaded purchases.
void RegisterIslandBlocks(TIslandScene& island, TPlayerRecordOwners& owners, std::function<void()> creaturesSwitch);
