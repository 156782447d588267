/*
 * Hooks the tutorial into the player record as three blocks, each a load lambda filling the
 * tutorial from the record and a save lambda writing it back. The tutorial is captured by
 * reference, so it must outlive the owners' use of these lambdas.
 */
#include "TutorialRecordBlocks.h"

#include "PlayerRecordOwners.h"

#include "story/VeviTutorialClass.h"

#include <type_traits>
#include <utility>

// Saving assigns ShownFlags() straight to LessonsGiven, so their types must match exactly.
static_assert(std::is_same_v<decltype(std::declval<const TVeviTutorial&>().ShownFlags()),
                             decltype(TPlayerRecord::LessonsGiven)>);

void RegisterTutorialBlocks(TVeviTutorial& tutorial, TPlayerRecordOwners& owners)
{
    owners.Register(TPlayerBlock::TutorialLessons,
                    {[&tutorial](const TPlayerRecord& record) { tutorial.SetShownFlags(record.LessonsGiven); },
                     [&tutorial](TPlayerRecord& record) { record.LessonsGiven = tutorial.ShownFlags(); }});
    owners.Register(TPlayerBlock::TutorialEnabled,
                    {[&tutorial](const TPlayerRecord& record) { tutorial.Enabled = record.TutorialEnabled; },
                     [&tutorial](TPlayerRecord& record) { record.TutorialEnabled = tutorial.Enabled; }});
    owners.Register(TPlayerBlock::TutorialOneTimeFlags,
                    {[&tutorial](const TPlayerRecord& record) {
                         // Both one-time flags load in one call; saving reads them back from
                         // IslandEntryShown and MoneyEntryShown into the island and shop fields.
                         tutorial.SetOneTimeFlags(record.IslandLessonGiven, record.ShopLessonGiven);
                     },
                     [&tutorial](TPlayerRecord& record) {
                         record.IslandLessonGiven = tutorial.IslandEntryShown();
                         record.ShopLessonGiven = tutorial.MoneyEntryShown();
                     }});
}
