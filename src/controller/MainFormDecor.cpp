// TFormMain: the decorations that only dress what happens: bubbles in the time tube,
// butterflies around a found flower, Vevi's flight and sparkles over a level's result, and
// the glints on the map's sea.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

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
}

void TFormMain::loadDecorationSizes()
{
    tubeBubbles_->LoadSizes();
    scoringDust_->LoadSizes();
    veviScoring_->LoadSizes();
    flowerButterflies_->LoadSizes();
    mapWater_->LoadSizes();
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
