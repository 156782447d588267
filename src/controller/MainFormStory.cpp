// TFormMain: the story scene. A comic strip plays with its narration under the picture; the
// corner panel carries skip (strips 1 to 5) and, once the ending's last words begin, done.
// The opening and the islands' closing strips end on the map, the ending leads to the
// heroine's island.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// The story's buttons on the right corner panel.
constexpr int kStoryButtonX = 21, kStoryButtonY = 13;

}  // namespace

void TFormMain::createStory()
{
    comicStrips_ = std::make_unique<TComicStrips>(images_);
    storyFairies_ = std::make_unique<TSmallFairies>(images_);
    storyFairies_->Visible = false;
    storyDust_ = std::make_unique<TBounceDustEffect>(images_);
    storyDust_->AdjustX = 0;   // the fairies give the puff's foot itself
    storyDust_->AdjustY = 0;
    storyFairies_->OnDustEffectRequest = [this](TSmallFairies&, int x, int y) { storyDust_->Start(x, y); };
    TNarrationText& narration = *(storyNarration_ = std::make_unique<TNarrationText>(images_));
    narration.FontKind = fkBlackadder;
    narration.VertSpace = kNarrationVertSpace;
    narration.HorzSpaceAdd = kNarrationHorzSpaceAdd;
    narration.CapsAdj = 0;   // capitals and small letters share a baseline in the story font
    narration.AlphaUpdateRepeat = 2;
    storySkip_ = std::make_unique<TGameButton>(images_, TPlaySound(*sfx_));
    storyDone_ = std::make_unique<TGameButton>(images_, TPlaySound(*sfx_));
    storySkip_->ImageName = Img("StorySkipButton");
    storyDone_->ImageName = Img("StoryDoneButton");

    TComicStrips& strips = *comicStrips_;
    strips.OnStartNarration = [this](TComicStrips&, std::string_view text) {
        const TNarrationPlace at = StoryNarrationPlace(text);
        storyNarration_->SetText(at.X, at.Y, text);
    };
    strips.OnEndNarration = [this](TComicStrips&) { storyNarration_->StartVanishing(); };
    strips.OnEnteringLastNarration = [this](TComicStrips&) { storyLastNarration(); };
    strips.OnSceneFinished = [this](TComicStrips&) {
        if (scene_.Value() == gsStory && !transition_->Active()) GoToScene(gsMap);
    };
    storySkip_->OnClick = [this](TGameButton&) { storyLeave(gsMap); };
    storyDone_->OnClick = [this](TGameButton&) {
        state_.IslandReturnMode = 0;
        storyLeave(gsElowaIsland);
    };
    EntryPoints.PlayStory = [this](int strip) { startStory(strip); };
}

void TFormMain::loadStorySizes()
{
    storySkip_->LoadSize();
    storyDone_->LoadSize();
    storyDust_->LoadSizes();
}

void TFormMain::startStory(int strip)
{
    state_.StoryStrip = strip;
    storyNarration_->Clear();
    GoToScene(gsStory);
}

void TFormMain::enterStoryObjects(TGameSceneValues oldScene)
{
    // A story entered without a strip asked for tells the opening one rather than nothing.
    const int strip = state_.StoryStrip = std::clamp(state_.StoryStrip, 1, kComicStripCount);
    loader_->LoadFolderJpegs(igStoryStrip, strip);
    comicStrips_->StartStrip(strip);
    storyNarration_->Clear();
    storySkip_->Release();
    storyDone_->Release();
    storyDone_->Visible = false;
    storyFairies_->Visible = false;
    storyDust_->Reset();
    // The ending has no skip: its panel slides in with its last words.
    storySkip_->Visible = strip < kComicStripCount;
    if (!storySkip_->Visible) panels_.CornerRight.Reset();
    if (oldScene != gsStory) music_->Request(strip >= kComicStripCount ? mkVictory : mkStory);
}

void TFormMain::freeStoryStripImages()
{
    loader_->FreeStoryPictures(comicStrips_->Strip(), comicStrips_->PictureCount());
    comicStrips_->Reset();
    storyNarration_->Clear();
}

void TFormMain::storyLastNarration()
{
    storyDone_->Visible = true;
    panels_.CornerRight.Show();
    storySmallFairiesIn();
}

void TFormMain::storyLeave(TGameSceneValues scene)
{
    storySkip_->Visible = false;
    storyDone_->Visible = false;
    GoToScene(scene);
}

void TFormMain::storyFrame()
{
    TPanelMover& panel = panels_.CornerRight;
    panel.Update();
    const TWindowPos at = panel.Position();
    for (TGameButton* button : {storySkip_.get(), storyDone_.get()})
        button->SetPos(at.X + kStoryButtonX, at.Y + kStoryButtonY);

    comicStrips_->Frame();
    storyNarration_->Draw();
    if (storySkip_->Visible || storyDone_->Visible) {
        images_.DrawSmooth(Img("CornerRightPanel"), at.X, at.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        storySkip_->Draw();
        storyDone_->Draw();
    }
    if (comicStrips_->LastPicture()) {
        screenDust_->Frame();
        storyDust_->Frame();
        storySmallFairiesFrame();
    }
}

void TFormMain::storyMouseDown(int x, int y, int button)
{
    for (TGameButton* control : {storySkip_.get(), storyDone_.get()})
        if (scene_.Value() == gsStory) control->MouseDown(x, y, button);
}

void TFormMain::storyMouseMove(int x, int y)
{
    for (TGameButton* control : {storySkip_.get(), storyDone_.get()}) control->MouseMove(x, y, cursorToShow_);
}

void TFormMain::storyMouseUp(int x, int y, int button)
{
    for (TGameButton* control : {storySkip_.get(), storyDone_.get()})
        if (scene_.Value() == gsStory) control->MouseUp(x, y, button);
}

// ---- The small fairies of the ending, which come with the heroine's island ----

void TFormMain::storySmallFairiesIn() { storyFairies_->Visible = true; }
void TFormMain::storySmallFairiesFrame() { storyFairies_->Frame(); }
