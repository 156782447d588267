// The trophy manager counts what the player does over all levels, decides when a trophy is
// earned and asks the controller whether it may be announced now. A trophy that may not be
// announced yet waits, unearned, and is asked about again at its next check and after every
// announcement; only one announcement is on screen at a time.
#pragma once

#include "LevelTrophies.h"
#include "TrophyTable.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

using TTrophyFlags = std::array<bool, kTrophyKinds>;                // kind 1 first
using TTrophyCounters = std::array<std::int32_t, kTrophyCounters>;  // in TTrophyCounter order

// What the level dots know once a stage result has gone.
struct TTrophyProgressFacts {
    int GoldMedals = 0;
    std::array<bool, 5> IslandAllGold{};   // islands 1..5
    bool AllGold = false;
    bool AllLevelsPlayed = false;
};

class TTrophyManager final : public TLevelTrophies {
public:
    // Kind k is due: the controller sets canAnnounce when it shows the announcement now.
    // Unassigned, nothing is ever announced (and so nothing earned).
    std::function<void(TTrophyManager& sender, TTrophyKind kind, bool& canAnnounce)> OnNewTrophy;

    // ---- Counts, each followed by the check of its kinds ----
    void CountFlower() override;
    void CountTile() override;
    void CountFruit() override;
    void CountWorm() override;
    // Every hit counts for both spider trophies; a spider hunt checks only the 500 one, any
    // other level only the 40 one.
    void CountSpider(bool inSpiderHunt) override;

    // ---- Checks ----
    void CheckScore(int score) override;
    void CheckMedals(int goldMedals);
    // Only to be called when the island (1..5) is all gold, every island is, every level played.
    void CheckIslandAllGold(int island);
    void CheckAllGold();
    void CheckAllLevels();
    // The shop's decoration percent of the heroine's island.
    void CheckIslandDecoration(int percent);
    // After a stage result: medals, each all-gold island 1..5, all gold, all levels. True
    // when an announcement is on screen afterwards, so the level goes on only once it ends.
    bool CheckStageResult(const TTrophyProgressFacts& facts);

    // ---- Announcing ----
    bool AnnouncementShowing() const override { return announcing_; }
    // The window on screen has gone: the lowest pending kind is asked about. True when its
    // announcement is now on screen.
    bool AnnounceNextPending();
    void RoundClearWaits() override { resumeFlag_ = true; }
    // Whether a round clear waited for an announcement; the flag is cleared.
    bool TakeResumeFlag();
    bool ResumeFlag() const { return resumeFlag_; }

    // New player or new level: nothing on screen, nothing pending, no round clear waiting.
    // Earned trophies and counters stay; a pending kind comes back at its next check.
    void Reset();

    // ---- State, and the player's save ----
    bool Earned(int kind) const;
    bool Pending(int kind) const;
    std::int32_t Counter(TTrophyCounter counter) const { return counters_[index(counter)]; }
    TTrophyFlags Flags() const { return earned_; }
    TTrophyCounters Counters() const { return counters_; }
    void SetFlags(const TTrophyFlags& flags) { earned_ = flags; }
    // A negative count from a save counts from 0.
    void SetCounters(const TTrophyCounters& counters);

private:
    static std::size_t index(TTrophyCounter counter) { return static_cast<std::size_t>(counter); }
    // Adds one, stopping at the largest count a save can hold; the new count.
    std::int32_t count(TTrophyCounter counter);
    void checkAtLeast(TTrophyKind kind, std::int64_t value);
    void due(TTrophyKind kind);
    void ask(TTrophyKind kind);

    TTrophyFlags earned_{};
    TTrophyCounters counters_{};
    std::bitset<kTrophyKinds + 1> pending_;
    bool announcing_ = false;
    bool resumeFlag_ = false;
};
