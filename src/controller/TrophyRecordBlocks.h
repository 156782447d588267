// The trophy manager's part of a player's progress: the earned flags and the five counters.
#pragma once

class TTrophyManager;
class TPlayerRecordOwners;

// On each player load the manager is reset first (nothing on screen or pending from the
// player before), then takes the player's flags and counters.
void RegisterTrophyBlocks(TTrophyManager& manager, TPlayerRecordOwners& owners);
