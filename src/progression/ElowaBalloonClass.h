// The heroine's speech balloon on her island and the menu: what she says about the state of
// her island, her purchases, or a thank-you, each text shown for a time its length asks.
#pragma once

#include "ElowaIslandItems.h"

#include "engine/ValueUpDownClass.h"
#include "features/SpritePopperClass.h"
#include "story/NarrationTextClass.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TOmegaImageList;

// The texts she says, kept where the tests can read them.
namespace ElowaSpeech {
extern const char* const kThanks;
extern const char* const kHelpMe;
extern const char* const kStageTexts[9];
extern const char* const kFlagsHint;
extern const char* const kLogoHint;
extern const char* const kCastleComplete;
extern const char* const kShortReactions[10];
// Her comment on a completed item; empty for a type she has none for.
const char* CommentOn(TElowaIslandItemType type);
}  // namespace ElowaSpeech

class TElowaBalloon {
public:
    explicit TElowaBalloon(TOmegaImageList& images);

    int Left = 236;
    int Top = 431;
    int BalloonStartingAlpha = 0;
    int BalloonMaxAlpha = 200;
    int BalloonAlphaDec = 6;
    int BalloonAlphaInc = 8;
    int BalloonWidthEdge = 56;
    int BalloonHeightEdge = 54;
    int PopperDelay = 200;      // ms
    int TimePerChar = 180;      // ms
    int SayDelayTime = 800;     // ms
    int MinBalloonTime = 3000;  // ms

    // Asked about an item type: whether any part is unlocked, any bought, every part bought.
    std::function<void(TElowaBalloon& sender, TElowaIslandItemType itemType, bool& unlocked, bool& anyBought,
                       bool& allBought)>
        OnItemStatusQuestion;

    void Say(std::string_view text);
    void Close();
    void Reset();
    void Frame();
    void ProgressSpeech(int stage);
    void CommentOnItem(TElowaIslandItemType type);
    void Thank() { Say(ElowaSpeech::kThanks); }
    void AskForHelp() { Say(ElowaSpeech::kHelpMe); }
    void LoadSizes();

    bool Pending() const { return pending_; }
    const std::string& PendingText() const { return pendingText_; }
    // The text said last (shown or still pending).
    const std::string& LastText() const { return lastText_; }
    int Duration() const { return duration_; }
    int Alpha() const { return alpha_; }
    // The width of the text's first line, and of the balloon around it as drawn at rest.
    int TextWidth() const { return textWidth_; }
    int DrawnWidth() const;
    int TargetAlpha() const { return target_; }

private:
    struct TStatus {
        bool Unlocked = false, AnyBought = false, AllBought = false;
    };
    TStatus status(TElowaIslandItemType type);
    void showPending();
    void sayOneOf(const std::vector<std::string>& candidates);

    TOmegaImageList& images_;
    TNarrationText narration_;
    TSpritePopper popper_;
    TValueUpDown wobble_;
    int imageWidth_ = 100, imageHeight_ = 70;
    int textWidth_ = 0, lineCount_ = 0;
    int bx_ = 0, by_ = 0;
    int alpha_ = 0, target_ = 0;
    int shownTime_ = 0, duration_ = 10000;
    std::string pendingText_, lastText_;
    int delayClock_ = 0;
    bool pending_ = false;
};
