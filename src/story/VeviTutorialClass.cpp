/*
 * Shows the fairy's balloons: lessons tied to first-island events, two one-time entries and a hint
 * offer. A Show call picks an entry and start marks it shown, sizes the balloon by its text lines
 * plus two rows for an icon, places it and hands the text to balloon writing. Frame counts display
 * time, draws the balloon tiles, icon, text and close button, and eases alpha toward its target.
 * Closing sets the target to 0, and display ends when alpha reaches 0.
 */
#include "VeviTutorialClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cstring>

namespace {

// StaysUntilClosed entries get this display time, about 27.8 hours of frames before Frame would
// close them itself.
constexpr int kStaysUntilClosedMs = 99999999;
constexpr TTextPoint kCloseOffset{177, 4};
constexpr TTextPoint kTextOffset{13, 15};
struct TIconPlace {
    TTextPoint Offset;
    float Scale;
};
// Icons of set 1 are drawn at 65% near the top. Every other set is drawn full size; Frame uses
// index 0 for set 1, else 1.
constexpr TIconPlace kIconPlaces[] = {{{68, 3}, 0.65f}, {{16, 10}, 1.0f}};   // sets 1 and 2
constexpr float kCloseAlpha = 0.18f, kCloseHoveredAlpha = 0.32f;

// Split after a \x escape wherever a hex digit follows, so the escape ends where it should.
constexpr TTutorialEntry kEntries[kTutorialEntries] = {
    {"Ordne drei gleichfarbige|Kisten nebeneinander an,|um sie zu \xF6" "ffnen.", true, 1, 2},
    {"Ordne drei gleiche|Fr\xFC" "chte nebeneinander|an, um sie einzusammeln.", true, 2, 2},
    {"Ordne gleiche Kisten und|Fr\xFC" "chte waagerecht,|senkrecht oder in|L-Form an.", true, 3, 2},
    {"Klicke auf MISCHEN,|um alles auf dem|Spielfeld neu zu mischen.", false, 6, 2},
    {"Lass die FRUCHTBLASEN|platzen, um die Fr\xFC" "chte|zu bekommen, die du|m\xF6" "chtest.", false, 1, 1},
    {"Nutze den MAGISCHEN|SCHL\xDC" "SSEL, um jedes|Schloss zu \xF6" "ffnen.", false, 7, 1},
    {"Achtung! Die SPINNE|spinnt Spinnweben,|die Kisten blockieren.", false, 5, 1},
    {"TIPP: Werde die|SPINNE los, indem du|Fruchtpaare \xFC" "ber der|Spinne bildest.", false, 4, 2},
    {"Benutze den BESEN, |um Spinnweben |wegzufegen.", false, 8, 1},
    {"Die FRUCHTBOMBE|explodiert, wenn die|Frucht darin in   |eine Kette gleicher|Fr\xFC" "chte eingebunden|wird.",
     false, 3, 1},
    {"Sei vorsichtig! Der|WURM zerst\xF6" "rt Fr\xFC" "chte|und du kannst sie|nicht mehr verwenden!", false, 6, 1},
    {"TIPP: Werde die WURM|los, indem du|Fruchtpaare \xFC" "ber|ihm bildest.", false, 5, 2},
    {"Nutze INSEKTENSPRAY,|um Spinnen und W\xFC" "rmer|los zu werden.", false, 9, 1},
    {"Setze den|FRUCHSAMMLER ein,|um alle gleichen Fr\xFC" "chte|auf dem Spielfeld|abzur\xE4" "umen.", false, 2, 1},
    {"Nutze den HAMMER,|um Kisten zu|zerst\xF6" "ren.", false, 4, 1},
    {"Du kannst SPINNWEBEN  |zerst\xF6" "ren, indem du|Kisten oder Fr\xFC" "chte|darauf fallen l\xE4" "sst.", false, 7, 2},
    {"Das ist deine Insel.|Sie ist leer. Du kannst|sie so ausstatten,   |wie du m\xF6" "chtest.   |Klicke daf\xFC"
     "r auf |den KAUFEN!",
     false, 8, 2},
    {"Du hast nicht genug|GELD. Spiele weitere|Level, um weitere|Objekte frei zu schalten|und um mehr Geld|zu "
     "verdienen.",
     false, 9, 2},
    {"Klicke hier f\xFC" "r einen Tipp!", true, 10, 2},
};

// The first island's levels in the order they bring their objects; each lesson is told by
// the one event that shows its object first: level 1 crates, fruits, shapes and the fruit
// bubble; 2 the shuffle glass filling and the fruit bomb; 3 the fruit collector; 4 the
// spider, the webs it spins and the half-full tube (the tip); 5 the broom; 6 the magic key;
// 7 the worm and the first flower at its root (the tip); 8 the spray; 9 the hammer.
struct TLessonRow {
    int Level, Kind, Entry;
};
// Each row maps an island-1 level and event kind to an entry, and TutorialEntryFor takes the first
// match. For example, level 4 kind 3 gives entry 8.
constexpr TLessonRow kLessons[] = {
    {1, 1, 1}, {1, 2, 2},  {1, 3, 3},  {1, 4, 5}, {2, 1, 4},  {2, 2, 10}, {3, 1, 14}, {4, 1, 7},
    {4, 2, 16}, {4, 3, 8}, {5, 1, 9},  {6, 1, 6}, {7, 1, 11}, {7, 2, 12}, {8, 1, 13}, {9, 1, 15},
};

}  // namespace

const TTutorialEntry& TutorialEntry(int entry)
{
    // Numbers outside 1..kTutorialEntries are clamped, so entry 0 reads entry 1.
    return kEntries[std::clamp(entry, 1, kTutorialEntries) - 1];
}

int TutorialEntryFor(int island, int level, int kind)
{
    // Lessons exist only on island 1, and 0 means the event has none.
    if (island != 1) return 0;
    for (const TLessonRow& row : kLessons)
        if (row.Level == level && row.Kind == kind) return row.Entry;
    return 0;
}

TVeviTutorial::TVeviTutorial(TOmegaImageList& images)
    : images_(images)
    , narration_(images)
{
    // The balloon's letters rise at most to the balloon's own maximum and vanish by the same step
    // per frame as the balloon's alpha falls.
    SetUpBalloonWriting(narration_, BalloonMaxAlpha, BalloonAlphaDec);
}

void TVeviTutorial::LoadLayout()
{
    const TTileSize balloon = images_.TileSize(Img("VeviBalloon"));
    // The default sizes stay when the image reports no positive size.
    if (balloon.Height > 0) rowHeight_ = balloon.Height;
    if (balloon.Width > 0) balloonWidth_ = balloon.Width;
    const TTileSize close = images_.TileSize(Img("TutorialClose"));
    if (close.Width > 0) closeWidth_ = close.Width;
    if (close.Height > 0) closeHeight_ = close.Height;
}

void TVeviTutorial::Reset()
{
    displaying_ = false;
    entry_ = 0;
    top_ = 0;
    alpha_ = targetAlpha_ = 0;
    elapsed_ = displayTime_ = 0;
    rows_ = 0;
    closeHovered_ = false;
    hintOffer_ = false;
    narration_.Clear();
}

void TVeviTutorial::SetOneTimeFlags(bool islandEntryShown, bool moneyEntryShown)
{
    islandEntryShown_ = islandEntryShown;
    moneyEntryShown_ = moneyEntryShown;
}

void TVeviTutorial::ShowForEvent(int island, int level, int kind)
{
    if (!Enabled) return;
    const int entry = TutorialEntryFor(island, level, kind);
    // The balloon is placed only for a lesson that starts: one already on screen keeps its
    // place, where its letters are.
    if (entry == 0 || shown_[static_cast<std::size_t>(entry - 1)]) return;
    if (OnFairyPosUpdateRequest) OnFairyPosUpdateRequest(*this);
    start(entry, false);
}

void TVeviTutorial::ShowIslandEntry(int which)
{
    if (!Enabled) return;
    // which 0 picks the island entry and any other value the money entry. Each is given once, and
    // SetOneTimeFlags can restore the flags.
    bool& given = which == 0 ? islandEntryShown_ : moneyEntryShown_;
    if (given) return;
    given = true;
    start(which == 0 ? kIslandEntry : kMoneyEntry, false);
}

void TVeviTutorial::ShowHintOffer()
{
    // A hint offer never replaces a balloon on screen, whereas lessons and one-time entries start
    // over whatever is showing.
    if (!Enabled || displaying_) return;
    if (OnFairyPosUpdateRequest) OnFairyPosUpdateRequest(*this);
    start(kHintOfferEntry, true);
}

bool TVeviTutorial::IsShown(int island, int level, int kind) const
{
    const int entry = TutorialEntryFor(island, level, kind);
    return entry != 0 && shown_[static_cast<std::size_t>(entry - 1)];
}

void TVeviTutorial::start(int entry, bool hintOffer)
{
    const TTutorialEntry& e = TutorialEntry(entry);
    // The entry is marked as it starts, so ShowForEvent and IsShown treat it as given even if it
    // is closed at once.
    shown_[static_cast<std::size_t>(entry - 1)] = true;
    entry_ = entry;
    hintOffer_ = hintOffer;
    displaying_ = true;
    // Other entries stay TimePerChar per byte, separators included. A 60-byte text at 50 ms per
    // character stays 3000 ms.
    displayTime_ = e.StaysUntilClosed ? kStaysUntilClosedMs : static_cast<int>(std::strlen(e.Text)) * TimePerChar;
    elapsed_ = 0;
    alpha_ = BalloonStartingAlpha;
    targetAlpha_ = BalloonMaxAlpha;
    closeHovered_ = false;
    // A 3-line text with an icon takes 5 middle rows.
    rows_ = narration_.LineCount(e.Text) + (e.Icon != 0 ? 2 : 0);
    // A tall balloon beside a fairy near the top hangs from the screen's top instead.
    top_ = std::max(BottomBalloonPointerPos - BalloonTopHeight - BalloonBottomHeight - rows_ * rowHeight_,
                    MinBalloonTopPos);
    // The text is lowered by IconnedTextVertAdj when an icon is drawn in the upper rows.
    narration_.SetText(Left + kTextOffset.X, top_ + kTextOffset.Y + (e.Icon != 0 ? IconnedTextVertAdj : 0), e.Text);
}

void TVeviTutorial::Close()
{
    // Close only starts the fade: the balloon keeps drawing until Frame brings alpha to 0, and its
    // button still takes clicks meanwhile.
    targetAlpha_ = 0;
    closeHovered_ = false;
    narration_.StartVanishing();
}

TRect TVeviTutorial::CloseButton() const
{
    const int left = Left + kCloseOffset.X, top = top_ + kCloseOffset.Y;
    return TRect{left, top, left + closeWidth_, top + closeHeight_};
}

bool TVeviTutorial::overCloseButton(int x, int y) const
{
    // The button's right and bottom edges count, as for every control.
    const TRect box = CloseButton();
    return x >= box.Left && x <= box.Right && y >= box.Top && y <= box.Bottom;
}

bool TVeviTutorial::MouseDown(int x, int y)
{
    if (!Visible || !displaying_ || !overCloseButton(x, y)) return false;
    // The owner hears of the click before the fade starts.
    if (OnBalloonClose) OnBalloonClose(*this);
    Close();
    return true;
}

bool TVeviTutorial::MouseMove(int x, int y)
{
    if (!Visible || !displaying_) return false;
    closeHovered_ = overCloseButton(x, y);
    // The result tells the caller whether the pointer is over the close button.
    return closeHovered_;
}

void TVeviTutorial::Frame()
{
    if (!Visible || !displaying_) return;
    elapsed_ += FrameTime;
    // Once the time is up, Close runs on every frame; repeated calls set the same targets again.
    if (elapsed_ >= displayTime_) Close();

    // Frame 0 is the top piece and frame 1 each middle row. The bottom piece, below both, uses
    // frame 3 when BalloonDir is mdLeft and 2 otherwise.
    const int bottomTop = top_ + BalloonTopHeight + rows_ * rowHeight_;
    if (TImageListItem* balloon = images_.Find(Img("VeviBalloon"))) {
        balloon->DrawColor(Left, top_, 0, 0, 0, 1, 1, 255, 255, 255, alpha_, 0, 0);
        for (int i = 0; i < rows_; ++i)
            balloon->DrawColor(Left, top_ + BalloonTopHeight + i * rowHeight_, 0, 0, 0, 1, 1, 255, 255, 255, alpha_, 1,
                               0);
        balloon->DrawColor(Left, bottomTop, 0, 0, 0, 1, 1, 255, 255, 255, alpha_, BalloonDir == mdLeft ? 3 : 2, 0);
    }
    const TTutorialEntry& e = TutorialEntry(entry_);
    if (e.Icon != 0) {
        const TIconPlace& place = kIconPlaces[e.IconSet == 1 ? 0 : 1];
        if (TImageListItem* icons = images_.Find(e.IconSet == 1 ? Img("IncentiveIcons") : Img("TutorialIcons")))
            icons->DrawColor(Left + place.Offset.X, top_ + place.Offset.Y, 0, 0, 0, place.Scale, place.Scale, 255, 255,
                             255, alpha_, e.Icon - 1, 0);
    }
    narration_.Draw();
    // The button is drawn at 18% of the balloon's alpha, or 32% while hovered. At alpha 240 that
    // is RoundHalfEven(43.2) = 43 and RoundHalfEven(76.8) = 77.
    if (TImageListItem* close = images_.Find(Img("TutorialClose")))
        close->DrawColor(Left + kCloseOffset.X, top_ + kCloseOffset.Y, 0, 0, 0, 1, 1, 255, 255, 255,
                         RoundHalfEven(alpha_ * (closeHovered_ ? kCloseHoveredAlpha : kCloseAlpha)), 0, 0);

    // Alpha moves after drawing, so a new balloon's first frame shows at BalloonStartingAlpha. It
    // then rises by BalloonAlphaInc to BalloonMaxAlpha, or after Close falls by BalloonAlphaDec to
    // 0.
    if (alpha_ < targetAlpha_) alpha_ = std::min(alpha_ + BalloonAlphaInc, targetAlpha_);
    else alpha_ = std::max(alpha_ - BalloonAlphaDec, targetAlpha_);
    // Display ends here, but entry_ and shown_ keep their values, so a finished lesson is not
    // offered again.
    if (alpha_ <= 0) {
        displaying_ = false;
        hintOffer_ = false;
    }
}
