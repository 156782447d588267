// The panel that rises after a level's result to present the decoration the level has made
// available in the shop: its picture, glowing, with its name, then it leaves over the top.
#pragma once

#include "ElowaIslandItems.h"

#include "audio/PlaySound.h"
#include "features/SpritePopperClass.h"

#include <array>
#include <functional>
#include <string>

class TOmegaImageList;
class TGlobalGameText;

constexpr int kPlantFlagCount = kUnlockIslands * kUnlockLevels;

// How the announcer shows an item: its picture, where and how large inside the panel, and the
// name under it. A type without a picture (eiNone) has an empty image name.
struct TPlantDisplay {
    const char* Image = "";
    int OffsetX = 0;
    int OffsetY = 0;
    float Scale = 1.0f;
    const char* Name = "";
};
TPlantDisplay PlantDisplayOf(TElowaIslandItemType type);

class TPlantAnnouncer {
public:
    enum class TPhase { Idle, Entering, Showing, Leaving };

    TPlantAnnouncer(TOmegaImageList& images, TGlobalGameText& globGameText, TPlaySound playSound);

    bool Visible = true;
    int ShowingTime = 3000;   // ms
    bool AutoHiding = true;
    int OrigMoveStep = 10;
    int ShadowHeight = 0;

    using TNotify = std::function<void(TPlantAnnouncer& sender)>;
    TNotify OnStartHiding;
    TNotify OnHidingComplete;
    std::function<void(TPlantAnnouncer& sender, TElowaIslandItemType itemType)> OnPlantAnnounced;

    bool HasPlant(int island, int level) const;
    void Announce(int island, int level);
    void Reset();
    void Frame();   // advances and draws, once per frame of the stage result
    void LoadSizes();

    std::array<bool, kPlantFlagCount> ExportFlags() const { return announced_; }
    void ImportFlags(const std::array<bool, kPlantFlagCount>& flags) { announced_ = flags; }

    TPhase Phase() const { return phase_; }
    bool IsIdle() const { return phase_ == TPhase::Idle; }
    TElowaIslandItemType ItemType() const { return itemType_; }
    double Y() const { return y_; }

private:
    static int flagIndex(int island, int level) { return (island - 1) * kUnlockLevels + (level - 1); }
    void advance();
    void draw();

    TOmegaImageList& images_;
    TGlobalGameText& text_;
    TPlaySound playSound_;
    TPhase phase_ = TPhase::Idle;
    TElowaIslandItemType itemType_ = eiNone;
    TPlantDisplay display_;
    double x_ = 152;
    double y_ = 600;
    double moveStep_ = 10;
    float alpha_ = 0;
    float shadowSize_ = 0;
    int shownTime_ = 0;
    TSpritePopper title_, description_, image_;
    std::array<bool, kPlantFlagCount> announced_{};
};
