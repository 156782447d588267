// TFormMain: the decorations that only dress what happens: bubbles in the time tube,
// butterflies around a found flower, Vevi's flight and sparkles over a level's result, the
// glints on the map's sea, and the small fairies and butterflies that keep a level company.
#include "MainForm.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

// How many small fairies come to a level. The first island brings them in slowly as the
// player learns; the others roll for them, the fourth more generously and more often.
struct TFairyCompany {
    int Count;
    int ArrivalIntervalMs;
};

TFairyCompany fairyCompany(int island, int level)
{
    // A weighted roll: weights[k] chances in their sum of k + ... counted from three fairies down.
    const auto roll = [](std::initializer_list<int> weights) {
        int sum = 0;
        for (int w : weights) sum += w;
        int r = LooksRandom(sum);
        int count = static_cast<int>(weights.size()) - 1;
        for (int w : weights) {
            if (r < w) return count;
            r -= w;
            --count;
        }
        return 0;
    };
    switch (island) {
    case 1:
        if (level <= 3) return {0, 30000};
        if (level <= 5) return {1, 30000};
        if (level <= 9) return {LooksRandom(2), 30000};
        if (level <= 15) return {LooksRandom(3), 30000};
        return {0, 30000};
    case 4: return {roll({2, 2, 2, 1}), 25000};
    case 2:
    case 3:
    case 5: return {roll({1, 2, 2, 3}), 30000};
    default: return {0, 30000};
    }
}

}  // namespace

void TFormMain::createDecorations()
{
    tubeBubbles_ = std::make_unique<TTubeBubbleEffect>(images_);
    scoringDust_ = std::make_unique<TScoringDust>(images_);
    veviScoring_ = std::make_unique<TVeviScoring>(images_);
    flowerButterflies_ = std::make_unique<TFlowerButterflies>(images_);
    mapWater_ = std::make_unique<TMapWaterEffect>(images_);

    TLevelObjects& level = *level_;
    tubeBubbles_->OnTubePosRequest = [&level](TTubeBubbleEffect&, TPoint& pos) {
        pos = {level.Timer.X() + level.Timer.EnergyAdjustX, level.Timer.Top + level.Timer.EnergyAdjustY};
    };
    tubeBubbles_->OnTubeEnergyParamsReq = [&level](TTubeBubbleEffect&, int& width, int& height, int& progress,
                                                   int& percentLeft) {
        const TTubeTimer& timer = level.Timer;
        width = timer.EnergyWidth;
        height = timer.IsIdle() || !timer.Visible ? 0 : timer.EnergyHeight;
        progress = timer.PixelProgress();
        percentLeft = timer.PercentLeft();
    };
    veviScoring_->OnDustRequest = [this](TVeviScoring&, int x, int y) { scoringDust_->Spawn(x, y); };

    // The butterflies come to the flower where it shows itself and follow it to its root.
    level.Scoring.OnButterfliesRequest = [this](int x, int y) {
        const TTileSize flower = images_.TileSize(Img("FlowersRooted"));
        flowerButterflies_->Start(x + flower.Width / 2, y + flower.Height / 2);
    };
    level.NewFlower.OnFlowerArrivedOnRoot = [this, counted = level.NewFlower.OnFlowerArrivedOnRoot](
                                                TNewFlowerEffect& sender, int flowerIdx) {
        if (counted) counted(sender, flowerIdx);
        const TPoint root = level_->Flowers.RootPosition(flowerIdx);
        const TTileSize flower = images_.TileSize(Img("FlowersRooted"));
        flowerButterflies_->FollowTo(root.X + flower.Width / 2, root.Y + flower.Height / 2);
    };

    TLevelResetList& list = level.Resets;
    list.Add("tube bubbles", [this] { tubeBubbles_->Reset(); }, [this] { return tubeBubbles_->ActiveCount() == 0; });
    list.Add("flower butterflies", [this] { flowerButterflies_->Reset(); },
             [this] { return flowerButterflies_->ActiveCount() == 0; });
    list.Add("fairy scoring", [this] { veviScoring_->Reset(); }, [this] { return !veviScoring_->Flying(); });
    list.Add("scoring dust", [this] { scoringDust_->Reset(); }, [this] { return scoringDust_->ActiveCount() == 0; });
    createLevelDecorations();
}

void TFormMain::loadDecorationSizes()
{
    tubeBubbles_->LoadSizes();
    scoringDust_->LoadSizes();
    veviScoring_->LoadSizes();
    flowerButterflies_->LoadSizes();
    mapWater_->LoadSizes();
    loadLevelDecorationSizes();
}

void TFormMain::drawTubeBubbles()
{
    if (level_->Timer.RelaxedMode != rmYes) tubeBubbles_->Frame();
}

void TFormMain::drawFlowerButterflies()
{
    flowerButterflies_->Visible = !state_.Paused;
    flowerButterflies_->Frame();
}

// Over the result, except after the first island's boss, whose strip follows at once.
void TFormMain::startResultFlight()
{
    if (!bonusStageRunning() && bossLevel() && levelIsland_ == 1) return;
    const TWindowPos at = level_->ResultWindow.Position();
    const TTileSize window = images_.TileSize(level_->ResultWindow.WindowImg);
    veviScoring_->Start(at.X, at.Y, window.Width, window.Height);
}

void TFormMain::drawResultFlight()
{
    scoringDust_->Frame();
    veviScoring_->Frame();
}

void TFormMain::drawMapWater() { mapWater_->Frame(); }

// ---- The level's small fairies and the find-flower levels' butterflies ----

void TFormMain::createLevelDecorations()
{
    inGameFairies_ = std::make_unique<TInGameSmallFairies>(images_);
    for (auto& dust : inGameDust_) {
        dust = std::make_unique<TBounceDustEffect>(images_);
        dust->AdjustX = 0;   // the fairies give the puff's foot itself
        dust->AdjustY = 0;
    }
    // A puff at the fairy's depth, a little behind her.
    inGameFairies_->OnDustEffectRequest = [this](TInGameSmallFairies&, int x, int y, TMoveDir dir, int depth) {
        InGameDust(depth).Start(x + (dir == mdLeft ? 6 : -6), y);
    };
    levelButterflies_ = std::make_unique<TElosButterflies>(images_);
    levelButterflies_->PinkEnabled = false;
    levelButterflies_->BlueEnabled = false;

    TLevelResetList& list = level_->Resets;
    list.Add("in-game small fairies", [this] { inGameFairies_->Reset(); },
             [this] { return inGameFairies_->ActiveCount() == 0 && inGameFairies_->Expected() == 0; });
    list.Add("in-game bounce dust", [this] { for (auto& dust : inGameDust_) dust->Reset(); },
             [this] {
                 for (auto& dust : inGameDust_)
                     if (dust->LivePuffs() > 0) return false;
                 return true;
             });
    list.Add("level butterflies",
             [this] {
                 levelButterflies_->PinkEnabled = false;
                 levelButterflies_->BlueEnabled = false;
             },
             [this] { return levelButterflies_->Shown() == 0; });
}

void TFormMain::loadLevelDecorationSizes()
{
    inGameFairies_->LoadSizes();
    for (auto& dust : inGameDust_) dust->LoadSizes();
}

void TFormMain::prepareLevelDecorations(int island, int level)
{
    const TFairyCompany company = fairyCompany(island, level);
    inGameFairies_->AddingFairyInterval = company.ArrivalIntervalMs;
    inGameFairies_->Start(company.Count);
    // A flower level shows the butterflies of its island: pink on the second to fourth, blue on
    // the first, fourth and fifth.
    const bool flowers = levelRecord_.Objective == goFindFlowers;
    levelButterflies_->PinkEnabled = flowers && island >= 2 && island <= 4;
    levelButterflies_->BlueEnabled = flowers && (island == 1 || island == 4 || island == 5);
}

void TFormMain::drawInGameFairiesBack()
{
    InGameDust(1).Frame();
    inGameFairies_->Frame(1);
}

void TFormMain::drawInGameFairiesMiddle()
{
    InGameDust(2).Frame();
    inGameFairies_->Frame(2);
}

void TFormMain::drawInGameFairiesFront()
{
    InGameDust(3).Frame();
    inGameFairies_->Frame(3);
}

void TFormMain::drawLevelButterflies() { levelButterflies_->Frame(); }
