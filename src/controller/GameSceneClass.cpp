/*
 * Names each scene by its number and stores the current scene, announcing each real change.
 */
#include "GameSceneClass.h"

const char* SceneName(TGameSceneValues scene)
{
    static const char* const kNames[kGameSceneCount] = {
        "gsCompanyLogos", "gsSplash", "gsMenu", "gsPlayerSelect", "gsStory", "gsMap", "gsMainGame",
        "gsBonusStage", "gsInGameMenu", "gsInGameOptions", "gsTrophies", "gsRoundClear", "gsTimeUp",
        "gsOptions", "gsHighScores", "gsHelp", "gsLevelSel", "gsObjectiveInfo", "gsStageResult",
        "gsElowaIsland", "gsShopItems", "gsNewTrophy", "gsNewIncentive", "gsConfirmWindow", "gsAddPlayer",
        "gsAddInitialPlayer", "gsCredits",
    };
    // kNames is indexed by the scene's number, so the names must keep the enumeration's order; any
    // number outside 0 to kGameSceneCount-1 gives "?".
    return scene >= 0 && scene < kGameSceneCount ? kNames[scene] : "?";
}

void TGameScene::SetValue(TGameSceneValues scene)
{
    if (scene == value_) return;
    // The handler gets the old and new scenes while value_ still holds the old one; setting the
    // current scene again fires nothing.
    if (OnChanged) OnChanged(*this, value_, scene);
    value_ = scene;
}
