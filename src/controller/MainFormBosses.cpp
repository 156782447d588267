// TFormMain: the boss fight of the last level of each island. The island's boss walks below
// the board from the level's start, absorbs only once "Go!" has waved, gives up when the time
// is spent, and its knock-out wins the level like any objective reached.
#include "MainForm.h"

void TFormMain::createBossObjects()
{
    TLevelObjects& level = *level_;
    // The confetti is made with the trophies' objects, before the level's.
    boss_ = std::make_unique<TLevelBoss>(images_,
                                         TLevelBossParts{level.Timer, level.Board.Stars, level.Board.Pipeline, *confetti_});
    boss_->SetPlaySound(TPlaySound(*sfx_));
    boss_->Connect();
    // The same step as every other objective's: it waits for a trophy window on screen.
    boss_->OnDefeated = [this] { level_->Scoring.ObjectiveReached(); };
    // Kept away from the fights of islands 1 to 4, the fairy comes to cheer at the knock-out of
    // every boss but the first island's.
    boss_->OnFairyAfterKnockOut = [this](bool shown) { helpers_->FairyAfterKnockOut(shown); };
    // The level file's values pass the boss on their way to the scoring.
    boss_->OtherLevelValues = &level.Scoring;
}

void TFormMain::registerBossResets(TLevelResetList& list)
{
    list.Add("bosses, monster aura, absorbed energy, KO stars", [this] { boss_->Reset(); },
             [this] { return boss_->IsIdle(); });
}

// The aerosol's cloud of this update over the walking boss.
void TFormMain::bossSprayCheck(TRect sprayRect)
{
    boss_->SprayHits(sprayRect);
}

bool TFormMain::bossLevel() const
{
    return boss_->BossLevel();
}

// ---- The level flow's hooks ----

void TFormMain::bossesPrepare()
{
    boss_->PrepareLevel(levelIsland_);
    loadBossImages();
}

// Only the fighting boss's pictures are kept. They stay loaded when the same boss fights
// again (a restart), so a retry does not read them a second time.
void TFormMain::loadBossImages()
{
    const std::string wanted = boss_->BossLevel() ? BossNameOfIsland(levelIsland_ - 1) : std::string();
    if (loader_->IsGroupLoaded(igMonster) && loader_->BossName != wanted) loader_->FreeGroup(igMonster);
    if (wanted.empty()) return;
    loader_->BossName = wanted;
    if (!loader_->IsGroupLoaded(igMonster)) loader_->LoadGroup(igMonster);
}

void TFormMain::bossStartsActing()
{
    if (!state_.RoundOver) boss_->StartFight();
}

// At the level's start the boss walks without absorbing until "Go!" has waved; once the time
// is spent it stops for good, so a late fruit cannot knock it out behind the question.
void TFormMain::bossWaits()
{
    if (state_.RoundOver)
        boss_->StopFight();
    else
        boss_->WaitForFight();
}

void TFormMain::bossesPaused(bool paused) { boss_->SetPaused(paused); }

// The meters leave after the win; the boss's own ending is to sink away under its stars.
void TFormMain::bossDefeatEnds() { boss_->SinkAway(); }

// ---- The level picture's layers ----

void TFormMain::drawBossLayer()
{
    // "Go!" cut short by another comment (no moves on the new board, the clock running out)
    // never reports that it has waved; the fight begins all the same once play runs.
    const TBossMonster* boss = boss_->Boss();
    if (boss && !boss->IsActive() && playTimeRunning_ && comment_->CommentType() != coGo) bossStartsActing();
    boss_->FrameBosses();
}

void TFormMain::drawAbsorbedEnergy() { boss_->FrameEnergy(); }

