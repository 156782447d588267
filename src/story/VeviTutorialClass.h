// Vevi's lessons: a speech balloon beside the fairy that explains each new object of the first
// island once, the moment it first turns up, and offers a hint when the player has been stuck
// for a while. The text is written into the balloon letter by letter.
#pragma once

#include "NarrationTextClass.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <array>
#include <functional>
#include <string>

constexpr int kTutorialEntries = 19;
constexpr int kHintOfferEntry = 19;
constexpr int kIslandEntry = 17;   // the heroine's island, on the first visit
constexpr int kMoneyEntry = 18;    // not enough money, after the first look at the shop

struct TTutorialEntry {
    const char* Text;        // Windows-1252, "|" between lines
    bool StaysUntilClosed;   // else it closes after its letters' time
    int Icon;                // 1-based tile of the icon image, 0 none
    int IconSet;             // 1 "IncentiveIcons", 2 "TutorialIcons"
};
const TTutorialEntry& TutorialEntry(int entry);   // 1..19

// The lesson a first-island event gives (island, level within the island, event kind); 0 when
// there is none. Each of lessons 1..16 belongs to exactly one level and kind: the level that
// brings its object.
int TutorialEntryFor(int island, int level, int kind);

class TVeviTutorial {
public:
    explicit TVeviTutorial(TOmegaImageList& images);

    bool Visible = true;
    bool Enabled = true;
    int Left = 200;
    int BottomBalloonPointerPos = 200;
    int MinBalloonTopPos = 3;
    int BalloonStartingAlpha = 0;
    int BalloonMaxAlpha = 200;
    int BalloonAlphaInc = 8;
    int BalloonAlphaDec = 8;
    TMoveDir BalloonDir = mdLeft;
    int BalloonTopHeight = 11;
    int BalloonBottomHeight = 10;
    int IconnedTextVertAdj = 50;
    int TimePerChar = 120;   // ms a letter of a timed lesson stays

    // Asks the controller to place the balloon beside the fairy before a lesson starts.
    std::function<void(TVeviTutorial& sender)> OnFairyPosUpdateRequest;
    // The player closed the balloon with its button.
    std::function<void(TVeviTutorial& sender)> OnBalloonClose;

    // Row height, width and close button from the pictures, once they are loaded.
    void LoadLayout();
    // No balloon; the lessons already given stay given.
    void Reset();
    void ShowForEvent(int island, int level, int kind);
    void ShowIslandEntry(int which);   // 0 the island, 1 not enough money
    void ShowHintOffer();
    bool IsHintOfferShowing() const { return displaying_ && hintOffer_; }
    void Close();
    bool IsDisplaying() const { return displaying_; }
    bool IsShown(int island, int level, int kind) const;

    // Kept with the player.
    std::array<bool, kTutorialEntries> ShownFlags() const { return shown_; }
    void SetShownFlags(const std::array<bool, kTutorialEntries>& flags) { shown_ = flags; }
    bool IslandEntryShown() const { return islandEntryShown_; }
    bool MoneyEntryShown() const { return moneyEntryShown_; }
    void SetOneTimeFlags(bool islandEntryShown, bool moneyEntryShown);

    // True when the press was on the close button: it goes to the balloon alone.
    bool MouseDown(int x, int y);
    // Whether the pointer is on the close button (the hand cursor then).
    bool MouseMove(int x, int y);
    void Frame();   // advances and draws

    int Entry() const { return entry_; }
    int BalloonTop() const { return top_; }
    int Rows() const { return rows_; }
    int Alpha() const { return alpha_; }
    int RowHeight() const { return rowHeight_; }
    int BalloonWidth() const { return balloonWidth_; }
    TRect CloseButton() const;
    const TNarrationText& Narration() const { return narration_; }

private:
    void start(int entry, bool hintOffer);
    bool overCloseButton(int x, int y) const;

    TOmegaImageList& images_;
    TNarrationText narration_;
    std::array<bool, kTutorialEntries> shown_{};
    bool islandEntryShown_ = false;
    bool moneyEntryShown_ = false;
    int rowHeight_ = 80;
    int balloonWidth_ = 150;
    int closeWidth_ = 20, closeHeight_ = 20;
    bool displaying_ = false;
    int entry_ = 0;
    int top_ = 0;
    int alpha_ = 0;
    int targetAlpha_ = 0;
    int elapsed_ = 0;
    int displayTime_ = 0;
    int rows_ = 0;
    bool closeHovered_ = false;
    bool hintOffer_ = false;
};
