// The sign that hangs over the level-selection screen and tells about the picked level: its
// island and number, its objective, whether it was completed, the best time and medal, and
// whether it is an action or a challenge level. It drops in when the screen opens, is pulled
// up when it closes and bobs gently on its long ropes.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <cstdint>
#include <functional>
#include <string_view>

class TOmegaImageList;

struct TLevelInfo {
    int Island = 1;
    int Level = 1;
    TGameObjective Objective = goTargetFruits;
    bool Played = false;
    std::int32_t BestTime = 0;   // seconds
    TMedalKind Medal = mdNone;
    TLevelKind LevelKind = lkNormal;
};

class TLevelInfoPanel {
public:
    enum class TMotion { SlidingIn, Shown, SlidingOut, Hidden };

    explicit TLevelInfoPanel(TOmegaImageList& images);

    int Left = 456;
    int Top = 10;
    int HideYPos = -40;
    int MoveStep = 1;
    // The panel moved to a new place while sliding.
    std::function<void(TLevelInfoPanel& sender, TPoint pos)> OnPanelPosUpdate;

    void SlideIn();
    void SlideOut();
    void Reset();   // hidden, at once
    void SetLevel(const TLevelInfo& level);
    const TLevelInfo& Level() const { return level_; }
    // The digits' widths from "LevelSelLevelInfo" and "LevelSelTimeScore", once they are loaded.
    void LoadSizes();
    void Frame();   // advances and draws, once per frame

    TPoint Position() const { return pos_; }
    TMotion Motion() const { return motion_; }
    // The middle of the medal on the panel, for its shine.
    TPoint MedalCenter() const;

    // The tile of "ObjectiveLogo" that shows an objective on the panel.
    static int ObjectiveTile(TGameObjective objective);

private:
    void drawPanelPart(std::string_view image, int dx, int dy, int tile, float angle, float distance, float pivotY,
                       int red = 255, int green = 255, int blue = 255, int alpha = 255, float scale = 1) const;
    void drawDigit(std::string_view image, int dx, int dy, int digit, float scale) const;

    TOmegaImageList& images_;
    TLevelInfo level_;
    TPoint pos_;
    TMotion motion_ = TMotion::Hidden;
    TValueUpDown swing_;
    int levelDigitWidth_ = 16;
    int timeDigitWidth_ = 11;
};
