// Which of the game's scenes is on screen. A change is announced before it is stored, so
// whoever reacts to it still sees the scene being left.
#pragma once

#include <functional>

enum TGameSceneValues : int {
    gsCompanyLogos, gsSplash, gsMenu, gsPlayerSelect, gsStory, gsMap, gsMainGame, gsBonusStage,
    gsInGameMenu, gsInGameOptions, gsTrophies, gsRoundClear, gsTimeUp, gsOptions, gsHighScores,
    gsHelp, gsLevelSel, gsObjectiveInfo, gsStageResult, gsElowaIsland, gsShopItems, gsNewTrophy,
    gsNewIncentive, gsConfirmWindow, gsAddPlayer, gsAddInitialPlayer, gsCredits,
};
constexpr int kGameSceneCount = gsCredits + 1;

// The scene's name as the code spells it ("gsMenu"), for the scene sequence tests ask for.
const char* SceneName(TGameSceneValues scene);

class TGameScene {
public:
    std::function<void(TGameScene& sender, TGameSceneValues oldScene, TGameSceneValues newScene)> OnChanged;

    TGameSceneValues Value() const { return value_; }
    // Raises OnChanged (old, new) first and stores the new scene afterwards; the current
    // scene again changes nothing.
    void SetValue(TGameSceneValues scene);

private:
    TGameSceneValues value_ = gsCompanyLogos;
};
