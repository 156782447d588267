/*
 * Gives the level's scoring parts their places and tuning, and turns their events, together with
 * the board's and move pipeline's reports, into score, money, meter progress and the end of the
 * round. Nearly every handler first checks RoundOver in the shared controller state, which both
 * the time-up event and ObjectiveReached set, so after a win or a spent timer nothing more is
 * scored. ObjectiveReached either leaves a round clear due, taken once through TakeRoundClearDue,
 * or hands it to the trophy announcement. RoundClearResults then judges the medal and pays the
 * money. ResetForLevel, the Set level values and StartLevel prepare a level, and only then does
 * StartPlayTime let the timer run.
 */
#include "LevelScoring.h"

#include "MainForm.h"
#include "PlayerRecordOwners.h"
#include "board/GameBoardClass.h"
#include "effects/LockerFrameEffectClass.h"
#include "effects/LockerFramesClass.h"
#include "engine/GameCommentClass.h"
#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "features/CombosClass.h"
#include "features/FlowerCollectionClass.h"
#include "features/FruitGatherClass.h"
#include "features/JackpotScoreClass.h"
#include "features/MoneyEffectClass.h"
#include "features/NewFlowerEffectClass.h"
#include "features/ObjectiveLogoClass.h"
#include "features/ProgressTubeClass.h"
#include "features/ResultMedalClass.h"
#include "features/ResultStatsClass.h"
#include "features/TubeTimerClass.h"

#include <algorithm>

namespace {

// What each event is worth on the score display.
constexpr int kLandedFruitScore = 3;
// Added once per flower, after its stretch, to the running score alone; the level score grows only
// by landed fruit.
constexpr int kNewFlowerScore = 60;
constexpr int kClearedFrameScore = 25;
// Multiplies the combo's fruit worth: a worth of 4 adds 12 to the running score.
constexpr int kComboScorePerFruit = 3;

// Tiles the stars sparkle on when a flower shows itself in the middle of the board.
constexpr TPoint kFlowerStarTiles[] = {{5, 3}, {5, 4}, {6, 3}, {6, 4}};

}  // namespace

const char* FlowerFoundText(int flowerIdx)
{
    switch (flowerIdx) {
    case 1: return "PASSIONSBLUME GEFUNDEN!";
    case 2: return "SPRINGKRAUT GEFUNDEN!";
    case 3: return "G\xC4NSEBL\xDCMCHEN GEFUNDEN!";
    case 4: return "DAHLIE GEFUNDEN!";
    case 5: return "WEIHNACHTSSTERN GEFUNDEN!";
    case 6: return "LILIE GEFUNDEN!";
    default: return "";
    }
}

TLevelScoring::TLevelScoring(const TLevelScoringParts& parts, TControllerState& state, TLevelTrophies& trophies)
    : parts_(parts)
    , state_(state)
    , trophies_(trophies)
{
    TJackpotScore& score = parts_.Score;
    score.DigitImg = Img("Score");
    score.DigitBlurImg = Img("ScoreBlur");
    score.ShowLeadingZeros = false;
    score.AutoCentered = true;
    score.Increment = 9;
    score.Digits = 6;
    score.Left = kScoreAtX;
    score.Top = kScoreAtY;
    // Every change of the running total is handed to the trophies with the new value.
    score.OnValueUpdate = [this](TJackpotScore& sender) { trophies_.CheckScore(sender.Value()); };

    TJackpotScore& money = parts_.Money;
    money.DigitImg = Img("Money");
    money.DigitBlurImg = Img("MoneyBlur");
    money.ShowLeadingZeros = false;
    money.AutoCentered = true;
    money.Increment = 3;
    money.Digits = 6;
    money.Left = kMoneyPanelX + kMoneyAtX;
    money.Top = kMoneyPanelY + kMoneyAtY;

    // The bar may grow as tall as the timer's energy image; LoadSizes sets this again after the
    // timer reads its sizes, because EnergyHeight may change there.
    parts_.Timer.Left = 741;
    parts_.Timer.Top = 111;
    parts_.Timer.MaxPixelProgress = parts_.Timer.EnergyHeight;
    parts_.Timer.OnAlmostTimeUp = [this](TTubeTimer&) {
        // Ignored once the round is over, so a win just before the warning keeps it from coming.
        if (!over() && OnTimeRunningOut) OnTimeRunningOut();
    };
    parts_.Timer.OnTimeUp = [this](TTubeTimer&) {
        if (over()) return;
        // Time up and a win never both end one level.
        state_.RoundOver = true;
        // On a clear-tiles level the remaining frames fly out when time runs out.
        if (objective_ == goClearTiles) parts_.Frames.FlyOut();
        if (OnTimeUp) OnTimeUp();
    };
    // Stays until the level file's SetFlowerSlots, which clamps its value.
    parts_.Flowers.FlowerSlots = 4;
    parts_.MoneyEffect.Image = Img("MoneyEffect");
    parts_.ObjectiveLogo.Left = kObjectiveLogoAtX;
    parts_.ObjectiveLogo.Top = kObjectiveLogoAtY;
    parts_.Medal.Left = kResultWindowX + kMedalAtX;
    parts_.Medal.Top = kResultWindowY + kMedalAtY;
    parts_.Stats.Left = kResultWindowX + kStatsAtX;
    parts_.Stats.Top = kResultWindowY + kStatsAtY;

    // These three meters and the last cleared frame (in LockerFrameCleared) all lead to
    // ObjectiveReached, whose over() check lets only the first arrival count.
    parts_.Progress.OnFull = [this](TProgressTube&) { ObjectiveReached(); };
    parts_.Gather.OnComplete = [this](TFruitGather&) { ObjectiveReached(); };
    parts_.Flowers.OnFull = [this](TFlowerCollection&) { ObjectiveReached(); };
    parts_.Combos.OnAComboArrive = [this](TCombos&, TComboItemKind kind, std::uint8_t count, TPoint pos) {
        ComboArrived(kind, count, pos);
    };
    parts_.Frames.OnLockerFrameEffectRequest = [this](TLockerFrames&, TPoint tile) { LockerFrameCleared(tile); };

    TNewFlowerEffect& flower = parts_.NewFlower;
    flower.OnArrivedAtCentre = [this](TNewFlowerEffect& sender, int) {
        // The butterflies start at the flying flower's centre.
        if (OnButterfliesRequest) OnButterfliesRequest(sender.CentreX, sender.CentreY);
    };
    flower.OnStretchingStarted = [this](TNewFlowerEffect&, int flowerIdx) {
        // The sound, the stars on four tiles around the board's middle and the flower's text come
        // together as the flower starts to stretch.
        PlaySound(Sfx("FlowerFound"));
        if (OnStarsRequest)
            for (const TPoint tile : kFlowerStarTiles) OnStarsRequest(tile);
        parts_.FlowerComment.ShowText(FlowerFoundText(flowerIdx));
    };
    flower.OnStretchingFinished = [this](TNewFlowerEffect&, int) {
        // The points come after the stretch, and not at all if the round ended while it ran.
        if (!over()) parts_.Score.Add(kNewFlowerScore);
    };
    flower.OnFlowerArrivedOnRoot = [this](TNewFlowerEffect&, int flowerIdx) {
        if (over()) return;
        // Counted before the collection takes it: the flower that completes the collection
        // may bring a trophy too, and the round clear then waits for its window.
        trophies_.CountFlower();
        parts_.Flowers.AddFlower(flowerIdx);
        if (OnTutorialTrigger) OnTutorialTrigger(16);
    };
}

bool TLevelScoring::over() const
{
    // RoundOver sits in the controller's shared state, so the controller and these handlers see
    // one flag.
    return state_.RoundOver;
}

void TLevelScoring::Connect(TGameBoard& board, TMovePipeline& pipeline)
{
    // Fruit landings come through the TFruitScoring base as FruitLanded; the callbacks below carry
    // groups, collected flowers and the board's questions.
    pipeline.SetScoring(this);
    pipeline.OnFruitsGrouped = [this](const TBoardData& data, const TSimpleObjectArray& grouped, bool checkCombos,
                                      TPoint swappedTilePos) { FruitsGrouped(data, grouped, checkCombos, swappedTilePos); };
    pipeline.OnFlowerCollected = [this](TPoint tilePos) { FlowerCollected(tilePos); };
    // The board asks before hiding a new flower: the answer is no while one is still flying or the
    // collection is full.
    board.OnCanAddFlowerQuestion = [this](TGameBoard&, bool& canAddFlower) { canAddFlower = CanAddFlower(); };
    board.OnUnobtainedFlowerIdxSetRequest = [this](TGameBoard&, TFlowerIdxSet& set) {
        // The board is handed the flowers the collection still lacks.
        set = parts_.Flowers.UnobtainedFlowers();
    };
    board.OnRemoveLockerFrames = [this](TGameBoard&, TSimpleObjectArray frames) { RemoveLockerFrames(frames); };
}

void TLevelScoring::RegisterPlayerBlocks(TPlayerRecordOwners& owners)
{
    // Loading a record sets the displays at once with SetNow, with no counting up; saving reads
    // their current values, so the displays themselves hold the totals.
    owners.Register(TPlayerBlock::ScoreTotal,
                    TPlayerBlockOwner{[this](const TPlayerRecord& record) { parts_.Score.SetNow(record.ScoreTotal); },
                                      [this](TPlayerRecord& record) { record.ScoreTotal = parts_.Score.Value(); }});
    owners.Register(TPlayerBlock::Money,
                    TPlayerBlockOwner{[this](const TPlayerRecord& record) { parts_.Money.SetNow(record.Money); },
                                      [this](TPlayerRecord& record) { record.Money = parts_.Money.Value(); }});
}

void TLevelScoring::LoadSizes()
{
    parts_.Timer.LoadSizes();
    parts_.Timer.MaxPixelProgress = parts_.Timer.EnergyHeight;
    parts_.Progress.LoadSizes();
    parts_.Gather.LoadSizes();
    parts_.Score.LoadSizes();
    parts_.Money.LoadSizes();
    parts_.MoneyEffect.LoadSizes();
    parts_.FrameEffect.TakeFrameSize();
    parts_.FlowerComment.LoadSizes();
}

void TLevelScoring::ResetForLevel()
{
    // These two are controller state that other code reads as well; RoundOver false reopens every
    // handler guarded by over(), and a clear left due from the last level is dropped.
    state_.LevelScore = 0;
    state_.RoundOver = false;
    roundClearDue_ = false;
    parts_.Timer.Reset();
    parts_.Progress.Reset();
    parts_.Gather.Reset();
    parts_.Flowers.Reset();
    parts_.NewFlower.Reset();
    parts_.Combos.Reset();
    parts_.MoneyEffect.Reset();
    parts_.Frames.ClearAll();
    parts_.FrameEffect.ClearAll();
    parts_.Medal.Reset();
    parts_.Stats.Reset();
    parts_.FlowerComment.Hide();
}

void TLevelScoring::StartLevel(int island, TLevelKind levelKind)
{
    island_ = island;
    levelKind_ = levelKind;
    parts_.Combos.MoneyPerFruitCombo = ComboMoneyForIsland(island);
    parts_.Stats.ProgressingMoneyStep = MoneyStepForIsland(island);
    parts_.MoneyEffect.ScaleFactor = 0.7f;
    // Paused so the time before the objective panel goes isn't counted; StartPlayTime releases it.
    parts_.Timer.Paused = true;
    parts_.Timer.Show();
    // Reads the objective set earlier by SetObjective, so the level values must come before this
    // call; objectives without a case show no meter here.
    switch (objective_) {
    case goTargetFruits: parts_.Progress.Show(); break;
    case goCollectFruits:
    case goSpiderHunt: parts_.Gather.Show(); break;
    case goFindFlowers: parts_.Flowers.Show(); break;
    default: break;
    }
}

void TLevelScoring::StartPlayTime()
{
    parts_.Timer.Paused = false;
}

int TLevelScoring::ComboMoneyForIsland(int island)
{
    // Islands below 1 count as 1 and above 5 as 5: island 0 gives 7, island 3 gives 9, island 8
    // gives 11.
    return 6 + std::clamp(island, 1, 5);
}

int TLevelScoring::MoneyStepForIsland(int island) const
{
    const TResultStats& stats = parts_.Stats;
    const int first = stats.Island1GeneralGoldMoney;
    // Without the first island's money there is nothing to scale by, so the step stays at 40.
    if (first <= 0) return 40;
    // Scales 40 by the island's money over the first island's: 1000 and 2500 give 2.5 × 40 = 100,
    // while 1000 and 10 give 0.4, which rounds to 0 and is raised to 1.
    const float quotient = static_cast<float>(static_cast<double>(stats.GeneralGoldMoney(island)) / first);
    // Counting by 0 would never arrive.
    return std::max(RoundHalfEven(static_cast<double>(quotient) * 40), 1);
}

// ---- Level values ----

void TLevelScoring::SetObjective(TGameObjective objective)
{
    // The handlers and StartLevel branch on objective_.
    objective_ = objective;
    parts_.ObjectiveLogo.ObjectiveKind = objective;
    // Only the objective's own meter shows; a clear-tiles level's meter is its frames.
    parts_.Progress.Visible = objective == goTargetFruits;
    parts_.Gather.Visible = objective == goCollectFruits || objective == goSpiderHunt;
    parts_.Flowers.Visible = objective == goFindFlowers;
    if (OtherLevelValues) OtherLevelValues->SetObjective(objective);
}

void TLevelScoring::SetLockerFrames(const TSimpleObjectArray& frames)
{
    parts_.Frames.SetFrames(frames);
}

void TLevelScoring::SetTimes(const TLevelTimes& times)
{
    parts_.Timer.Time = times.Time;
    parts_.Medal.SilverReqTime = times.SilverReqTime;
    parts_.Medal.GoldReqTime = times.GoldReqTime;
    if (OtherLevelValues) OtherLevelValues->SetTimes(times);
}

void TLevelScoring::SetShuffleFruits(int fullRequiredFruits)
{
    if (OtherLevelValues) OtherLevelValues->SetShuffleFruits(fullRequiredFruits);
}

void TLevelScoring::SetFruitCountTarget(int target)
{
    // A target of 0 or less from the file becomes 1.
    parts_.Progress.FruitCountTarget = std::max(target, 1);
}

void TLevelScoring::SetFruitTargets(const TFruitTargets& t)
{
    parts_.Gather.SetTargets(t.Bananas, t.Strawberries, t.Apples, t.Grapes, t.Oranges, t.Plums, t.SpidersToHunt);
}

void TLevelScoring::SetMonster(const TMonsterValues& monster)
{
    if (OtherLevelValues) OtherLevelValues->SetMonster(monster);
}

void TLevelScoring::SetFlowerSlots(int slots)
{
    // Kept between 1 and kFlowerKinds whatever the file says, so 0 becomes 1.
    parts_.Flowers.FlowerSlots = std::clamp(slots, 1, kFlowerKinds);
}

void TLevelScoring::SetSpiders(const TSpiderValues& spiders)
{
    if (OtherLevelValues) OtherLevelValues->SetSpiders(spiders);
}

void TLevelScoring::SetWorms(const TWormValues& worms)
{
    if (OtherLevelValues) OtherLevelValues->SetWorms(worms);
}

// ---- Handlers ----

void TLevelScoring::FruitLanded(int fruitColorIdx, int)
{
    if (over()) return;
    // Counted before the meter: a trophy due in the same landing as the objective is
    // announced first, and the round clear waits for its window.
    trophies_.CountFruit();
    // Both totals grow by 3 per fruit; the level score is the one the result statistics show.
    parts_.Score.Add(kLandedFruitScore);
    state_.LevelScore += kLandedFruitScore;
    // The combos count every landed fruit, whatever the objective.
    parts_.Combos.CountLandedFruit(fruitColorIdx);
    if (OnFruitCounted) OnFruitCounted();
    if (objective_ == goTargetFruits) {
        TProgressTube& tube = parts_.Progress;
        tube.AddOneFruit();
        // Tutorial event 15 fires from the landing that brings the tube to half its target and
        // again on every later landing. With a target of 10 it starts at the 5th fruit; with 9 it
        // also starts at the 5th, since 5 × 2 = 10 ≥ 9.
        if (tube.Count() * 2 >= std::max(tube.FruitCountTarget, 1) && OnTutorialTrigger) OnTutorialTrigger(15);
    } else if (objective_ == goCollectFruits) {
        // The gather's index is one below the fruit colour index.
        parts_.Gather.Collect(fruitColorIdx - 1);
    }
}

void TLevelScoring::FruitsGrouped(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos,
                                  TPoint swappedTilePos)
{
    // Groups reported with checkCombos false never reach the combos.
    if (over() || !checkCombos) return;
    parts_.Combos.CheckMatch(board, grouped, swappedTilePos);
}

void TLevelScoring::FlowerCollected(TPoint tilePos)
{
    if (over()) return;
    // The board chose this flower when it hid it in the locker.
    const int flowerIdx = NewFlowerIndex;
    // The flower flies from the collected tile to its root; OnFlowerArrivedOnRoot then adds it to
    // the collection.
    parts_.NewFlower.Start(tilePos, flowerIdx, parts_.Flowers.RootPosition(flowerIdx));
}

bool TLevelScoring::CanAddFlower() const
{
    return !parts_.NewFlower.IsFlying() && !parts_.Flowers.IsFull();
}

void TLevelScoring::RemoveLockerFrames(const TSimpleObjectArray& framesToRemove)
{
    if (over()) return;
    parts_.Frames.RemoveFrames(framesToRemove);
}

void TLevelScoring::LockerFrameCleared(TPoint tilePos)
{
    // The sound, falling frame and shine burst play even after the round is over; only the score,
    // the trophy count and the objective wait on over().
    PlaySound(Sfx("LockerClear"));
    parts_.FrameEffect.StartFrameFall(tilePos);
    if (OnShineBurst) {
        // The tile becomes a pixel position measured from the frames' board origin.
        const TPoint at = TilePixel(tilePos, parts_.Frames.BoardLeft, parts_.Frames.BoardTop);
        OnShineBurst(at.X, at.Y);
    }
    if (over()) return;
    // The running score only: a frame is no landed fruit, so the level score stays.
    parts_.Score.Add(kClearedFrameScore);
    trophies_.CountTile();
    // No frame left means the objective is reached.
    if (parts_.Frames.FrameCount() == 0) ObjectiveReached();
}

void TLevelScoring::ComboArrived(TComboItemKind kind, int matchXCount, TPoint pos)
{
    if (over()) return;
    TCombos& combos = parts_.Combos;
    // On island 3 (9 money per fruit), a worth of 4 adds 12 to the score and 36 to
    // TotalMoneyBonus, which RoundClearResults pays out.
    const int worth = combos.FruitWorth(kind, matchXCount);
    parts_.Score.Add(kComboScorePerFruit * worth);
    const int money = combos.MoneyPerFruitCombo * worth;
    combos.TotalMoneyBonus += money;
    // A fruit rain's label starts 45 pixels right of pos and others 4 pixels right; both start 4
    // pixels up.
    if (kind == ciFruitRain)
        parts_.MoneyEffect.Add(pos.X + 45, pos.Y - 4, money);
    else
        parts_.MoneyEffect.Add(pos.X + 4, pos.Y - 4, money);
}

void TLevelScoring::SpiderHit()
{
    if (over()) return;
    // Every hit counts for the trophies along with whether this is a hunt level; only a hunt level
    // plays a sound and feeds the gather.
    const bool hunting = objective_ == goSpiderHunt;
    trophies_.CountSpider(hunting);
    if (!hunting) return;
    const int draw = LooksRandom(7);
    // The draw picks the sound: 2 or less, 3 to 5, and above 5.
    PlaySound(draw <= 2 ? Sfx("AnimalHit3") : draw <= 5 ? Sfx("AnimalHit2") : Sfx("AnimalHit1"));
    parts_.Gather.CollectSpider();
}

void TLevelScoring::ObjectiveReached()
{
    if (over()) return;
    // Set first, so any later call and the time-up event do nothing.
    state_.RoundOver = true;
    // The playing time stops here, so the medal is judged on the moment of the win.
    parts_.Timer.Paused = true;
    // While a trophy announcement shows, the trophy manager runs the clear after it; otherwise the
    // clear is left due.
    if (trophies_.AnnouncementShowing())
        trophies_.RoundClearWaits();
    else
        roundClearDue_ = true;
}

bool TLevelScoring::TakeRoundClearDue()
{
    const bool due = roundClearDue_;
    // Reading clears the flag, so a second caller gets false.
    roundClearDue_ = false;
    return due;
}

void TLevelScoring::RoundClearResults()
{
    const int seconds = parts_.Timer.ElapsedSeconds();
    parts_.Medal.Judge(seconds);
    TResultStats& stats = parts_.Stats;
    stats.PlayingTime = seconds;
    int bestTime = 0;
    // With no handler assigned, the best time stays 0, meaning none.
    if (OnBestTimeQuestion) OnBestTimeQuestion(bestTime);
    stats.BestTime = bestTime;
    stats.LevelScore = state_.LevelScore;
    // The money for the island, medal, level kind and objective, plus all combo money, becomes the
    // bonus, so the medal must be judged before this line.
    stats.SetMoneyBonus(stats.MoneyFor(island_, parts_.Medal.MedalKind, levelKind_, objective_) +
                        parts_.Combos.TotalMoneyBonus);
    // The bonus lands on the player's money display at once, and then that whole total is rounded
    // to tens.
    parts_.Money.AddAndSnap(stats.MoneyBonus());
    parts_.Money.RoundToTens();
}
