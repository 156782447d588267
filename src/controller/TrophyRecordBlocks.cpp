/*
 * Hooks the trophy manager into the player record: each block pairs a load lambda copying record
 * fields into the manager with a save lambda copying them back. The manager is captured by
 * reference, so it must outlive the owners' use of these lambdas.
 */
#include "TrophyRecordBlocks.h"

#include "PlayerRecordOwners.h"

#include "progression/TrophyManagerClass.h"

#include <type_traits>

// These asserts make each flag and counter set copy as one value; a change of type on either side
// stops the build.
static_assert(std::is_same_v<TTrophyFlags, decltype(TPlayerRecord::TrophyEarned)>);
static_assert(std::is_same_v<TTrophyCounters, decltype(TPlayerRecord::TrophyCounters)>);

void RegisterTrophyBlocks(TTrophyManager& manager, TPlayerRecordOwners& owners)
{
    // The flags come first in the load order, so the reset runs before either block is in.
    owners.Register(TPlayerBlock::TrophyFlags, {[&manager](const TPlayerRecord& record) {
                                                    manager.Reset();
                                                    manager.SetFlags(record.TrophyEarned);
                                                },
                                                [&manager](TPlayerRecord& record) { record.TrophyEarned = manager.Flags(); }});
    owners.Register(TPlayerBlock::TrophyCounters,
                    {[&manager](const TPlayerRecord& record) { manager.SetCounters(record.TrophyCounters); },
                     [&manager](TPlayerRecord& record) { record.TrophyCounters = manager.Counters(); }});
}
