/*
 * Turns the player's actions and stage results into trophies. Counters rise by one per action, and
 * each new count, score, medal count or decoration percent is compared with a kind's threshold. A
 * reached kind becomes pending and, if no announcement is showing, OnNewTrophy is asked about it.
 * Only its consent marks the kind earned and the announcement showing. AnnounceNextPending has to
 * be called once that window has gone, or pending kinds wait for their next check.
 */
#include "TrophyManagerClass.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int32_t kLargestCount = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t TTrophyManager::count(TTrophyCounter counter)
{
    std::int32_t& value = counters_[index(counter)];
    // A save may hold the largest count already; one more must not wrap round to negative.
    if (value < kLargestCount) ++value;
    return value;
}

void TTrophyManager::CountFlower()
{
    checkAtLeast(tk30Flowers, count(TTrophyCounter::Flowers));
}

void TTrophyManager::CountTile()
{
    checkAtLeast(tk150Tiles, count(TTrophyCounter::Tiles));
}

void TTrophyManager::CountFruit()
{
    const std::int32_t fruits = count(TTrophyCounter::Fruits);
    // The one count is checked against both fruit thresholds, 500 and 10000.
    checkAtLeast(tk500Fruits, fruits);
    checkAtLeast(tk10000Fruits, fruits);
}

void TTrophyManager::CountWorm()
{
    checkAtLeast(tk100Worms, count(TTrophyCounter::Worms));
}

void TTrophyManager::CountSpider(bool inSpiderHunt)
{
    // Both spider kinds read the one Spiders counter, so hits made outside hunts also count toward
    // 500 once a hunt checks it.
    checkAtLeast(inSpiderHunt ? tk500Spiders : tk40Spiders, count(TTrophyCounter::Spiders));
}

void TTrophyManager::CheckScore(int score)
{
    checkAtLeast(tk25000Score, score);
    checkAtLeast(tk75000Score, score);
}

void TTrophyManager::CheckMedals(int goldMedals)
{
    checkAtLeast(tk20GoldMedals, goldMedals);
    checkAtLeast(tk50GoldMedals, goldMedals);
}

void TTrophyManager::CheckIslandAllGold(int island)
{
    // Island 3 maps to tkIsland1AllGold + 2; an island outside 1..5 is ignored.
    if (island >= 1 && island <= 5) due(static_cast<TTrophyKind>(tkIsland1AllGold + island - 1));
}

void TTrophyManager::CheckAllGold()
{
    due(tkAllGoldMedals);
}

void TTrophyManager::CheckAllLevels()
{
    due(tkAllLevelsCompleted);
}

void TTrophyManager::CheckIslandDecoration(int percent)
{
    checkAtLeast(tkElowaIslandHalf, percent);
    checkAtLeast(tkElowaIslandFull, percent);
}

bool TTrophyManager::CheckStageResult(const TTrophyProgressFacts& facts)
{
    CheckMedals(facts.GoldMedals);
    for (int island = 1; island <= 5; ++island)
        if (facts.IslandAllGold[static_cast<std::size_t>(island - 1)]) CheckIslandAllGold(island);
    if (facts.AllGold) CheckAllGold();
    if (facts.AllLevelsPlayed) CheckAllLevels();
    // announcing_ is not cleared here, so an announcement that was already showing before the call
    // also yields true.
    return announcing_;
}

bool TTrophyManager::AnnounceNextPending()
{
    // Cleared first so that ask can start a new announcement. pending_ is indexed by the kind
    // itself with bit 0 unused, hence the loop from 1.
    announcing_ = false;
    for (int kind = 1; kind <= kTrophyKinds; ++kind) {
        if (!pending_[static_cast<std::size_t>(kind)]) continue;
        ask(static_cast<TTrophyKind>(kind));
        return announcing_;
    }
    // Nothing is pending, so nothing is showing.
    return false;
}

bool TTrophyManager::TakeResumeFlag()
{
    const bool waited = resumeFlag_;
    resumeFlag_ = false;
    return waited;
}

void TTrophyManager::Reset()
{
    announcing_ = false;
    pending_.reset();
    resumeFlag_ = false;
}

bool TTrophyManager::Earned(int kind) const
{
    return IsTrophyKind(kind) && earned_[static_cast<std::size_t>(kind - 1)];
}

bool TTrophyManager::Pending(int kind) const
{
    return IsTrophyKind(kind) && pending_[static_cast<std::size_t>(kind)];
}

void TTrophyManager::SetCounters(const TTrophyCounters& counters)
{
    for (std::size_t i = 0; i < counters_.size(); ++i) counters_[i] = std::max(counters[i], 0);
}

void TTrophyManager::checkAtLeast(TTrophyKind kind, std::int64_t value)
{
    if (value >= TrophyThreshold(kind)) due(kind);
}

void TTrophyManager::due(TTrophyKind kind)
{
    // An earned kind is never asked about again; a repeated due while the kind is pending only
    // sets its bit again.
    if (Earned(kind)) return;
    pending_[kind] = true;
    if (announcing_) return;   // it waits for the window on screen
    // If the controller refuses, the kind stays pending and unearned until its next check or the
    // next AnnounceNextPending.
    ask(kind);
}

void TTrophyManager::ask(TTrophyKind kind)
{
    bool canAnnounce = false;
    if (OnNewTrophy) OnNewTrophy(*this, kind, canAnnounce);
    if (canAnnounce) {
        // earned_ is indexed by kind - 1, while pending_ uses the kind itself.
        earned_[static_cast<std::size_t>(kind - 1)] = true;
        pending_[kind] = false;
        announcing_ = true;
    } else {
        announcing_ = false;
    }
}
