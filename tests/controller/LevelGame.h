// The real controller headless in a level: an installation with the level's pictures and a
// few fixture levels of island 1, a player on the settled menu, and the steps a test takes to
// start a level, land fruits and answer the questions a level asks.
#pragma once

#include "MenuGame.h"

#include "audio/FakeAudio.h"
#include "board/LevelFileClass.h"
#include "controller/PlayerRecordClass.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Levels of island 1 in the fixture installation.
enum TFixtureLevel { kPlainLevel = 1, kShortLevel = 2, kCollectLevel = 3, kBossLevel = 4, kFlowerLevel = 5, kTilesLevel = 6 };
constexpr int kShortLevelSeconds = 2;

// A board of lockers in three styles with the objective and the clock's seconds.
TLevelData FixtureLevel(TGameObjective objective, int seconds);
// A throw-away copy of the menus' installation with the level's pictures and the fixture levels.
std::string MakeLevelInstallation();
TPlayerRecord FixturePlayerRecord(TRelaxedMode relaxed);
// A picture of one colour at its table size, put into the installation.
void AddPicture(const std::string& installation, std::string_view name, TRgba colour);
// A sound file the effect player finds, put into the installation.
void AddSound(const std::string& installation, std::string_view name);

class LevelGame : public MenuGame {
public:
    void SetUp() override { installation = MakeLevelInstallation(); }
    void TearDown() override
    {
        form.reset();
        std::error_code ignored;
        std::filesystem::remove_all(installation, ignored);
    }

    // ANNA on the settled menu, her scenes logged from the start.
    void StartOnMenu(TRelaxedMode relaxed = rmNo) { StartOnMenu(FixturePlayerRecord(relaxed)); }
    void StartOnMenu(const TPlayerRecord& record)
    {
        SavedPlayers({"ANNA"});
        saves.Files[std::string(kSaveFolder) + "ANNA.sav"] = EncodePlayerRecord(record);
        recordingAudio = &fakeAudio;
        Start(installation);
        ToMenu();
        scenes.clear();
        form->GameScene().OnChanged = [this, inner = form->GameScene().OnChanged](TGameScene& sender,
                                                                               TGameSceneValues from,
                                                                               TGameSceneValues to) {
            inner(sender, from, to);
            scenes.push_back(to);
        };
    }
    // A level started from the menu, on until its objective panel has gone.
    void PlayLevel(int level)
    {
        ASSERT_TRUE(form->StartLevel(1, level)) << (messages.empty() ? "" : messages.back());
        InMainGame(level != kShortLevel);
    }
    // Until play runs, and (unless the clock is too short for it) the board has come to rest.
    void InMainGame(bool boardAtRest = true)
    {
        ASSERT_GT(RunUntil([&] { return form->Scene() == gsObjectiveInfo && !form->SceneTransition().IsCovering(); }),
                  0);
        form->MouseDown(kMouseLeft, 400, 300);   // the panel goes at once
        ASSERT_GT(RunUntil([&] {
            return form->Scene() == gsMainGame && !form->SceneTransition().Active() &&
                   (!boardAtRest || (!form->Level().Board.Filler.Active() && form->Level().Board.AtRest()));
        }),
                  0)
            << "now on " << form->Scene();
    }
    // A fruit landing, as the board reports it.
    void LandAFruit() { form->Level().Scoring.FruitLanded(1, 1); }
    // The landing that fills the progress tube: the tube reports it as soon as its energy,
    // which follows the count at its own pace, is full.
    void LandTheLastFruit()
    {
        TProgressTube& tube = form->Level().Progress;
        tube.FruitCountTarget = tube.Count() + 1;
        LandAFruit();
    }
    // What every meter reports when its objective is reached.
    void ReachTheObjective() { form->Level().Scoring.ObjectiveReached(); }
    int Entries(TGameSceneValues scene) const { return static_cast<int>(std::count(scenes.begin(), scenes.end(), scene)); }
    int Plays(std::string_view sound) const
    {
        int count = 0;
        for (TSoundHandle handle : fakeAudio.started)
            if (fakeAudio.sounds.at(handle).path.ends_with("/" + std::string(sound) + ".ogg")) ++count;
        return count;
    }
    void SettleOnConfirm()
    {
        ASSERT_GT(RunUntil([&] {
            return form->Scene() == gsConfirmWindow &&
                   Menus().Confirm.Window().Phase() == TGameMenuWindow::TPhase::Shown;
        }),
                  0);
    }
    void Answer(bool positive)
    {
        SettleOnConfirm();
        TGameConfirmWindow& confirm = Menus().Confirm;
        Click(positive ? confirm.PositiveButton() : confirm.NegativeButton());
    }
    void WaitForScene(TGameSceneValues scene, int limit = 3000)
    {
        ASSERT_GT(RunUntil([&] { return form->Scene() == scene && !form->SceneTransition().Active(); }, limit), 0)
            << "never reached " << scene << ", now on " << form->Scene();
    }
    TLevelObjects& Level() { return form->Level(); }

    std::string installation;
    TFakeAudio fakeAudio;
    std::vector<TGameSceneValues> scenes;
};
