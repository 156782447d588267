/*
 * Announces a new board object in a sliding window. Show records the kind and starts the window.
 * Frame lets the window update and draw itself, then writes the heading, icon and name on top
 * whenever the window reports it was drawn. The window's three notifications are passed on with
 * this announcer as sender, and mouse input and LoadSizes go straight through to the window.
 */
#include "IncentiveAnnouncerClass.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

constexpr int kWindowLeft = 271, kWindowTop = 130;

}  // namespace

const char* IncentiveName(int kind)
{
    static const char* const kNames[kIncentiveKinds] = {
        "    blase mit frucht!", "     fruchtsammler!", "       fruchtbombe!",
        "          hammer!",     "           spinne!",  "           wurm!",
        "magischer schl\xFCssel!", "           besen!", "     insektenspray!",
    };
    // A kind outside 1..9 gets an empty string, so no name is drawn for it.
    return kind >= 1 && kind <= kIncentiveKinds ? kNames[kind - 1] : "";
}

TIncentiveAnnouncer::TIncentiveAnnouncer(TOmegaImageList& images, TGlobalGameText& globGameText,
                                         TPlaySound playSound)
    : images_(images)
    , text_(globGameText)
    , window_(images, std::move(playSound), kWindowLeft, kWindowTop)
{
    // Each window callback passes this announcer, not the window, to the handler. The handler is
    // looked up when the callback fires, so it may be assigned after construction.
    window_.OnWindowStartShowing = [this] {
        if (OnWindowStartShowing) OnWindowStartShowing(*this);
    };
    window_.OnWindowStartHiding = [this] {
        if (OnWindowStartHiding) OnWindowStartHiding(*this);
    };
    window_.OnWindowHidingComplete = [this] {
        if (OnWindowHidingComplete) OnWindowHidingComplete(*this);
    };
}

void TIncentiveAnnouncer::Show(int kind)
{
    // An out-of-range kind is ignored, leaving the earlier kind and the window's state as they
    // were.
    if (kind < 1 || kind > kIncentiveKinds) return;
    kind_ = kind;
    window_.Show();
}

void TIncentiveAnnouncer::Reset()
{
    window_.Reset();
    // Kind 0 stands for no announcement.
    kind_ = 0;
}

void TIncentiveAnnouncer::MouseDown(int x, int y, int button)
{
    window_.MouseDown(x, y, button);
}

void TIncentiveAnnouncer::MouseMove(int x, int y, int& cursorToShow)
{
    window_.MouseMove(x, y, cursorToShow);
}

void TIncentiveAnnouncer::MouseUp(int x, int y, int button)
{
    window_.MouseUp(x, y, button);
}

void TIncentiveAnnouncer::Frame()
{
    if (window_.UpdateAndDraw()) drawTexts();
}

void TIncentiveAnnouncer::LoadSizes()
{
    window_.LoadSizes();
}

void TIncentiveAnnouncer::drawTexts() const
{
    const TWindowPos pos = window_.Position();
    text_.DrawText(pos.X + 89, pos.Y + 21, "N\xC4" "CHSTES OBJEKT!", 0.87f, 1, 255, 0, 0);
    text_.DrawText(pos.X + 79, pos.Y + 73, "Neue Objekte nach diesem Level:", 0.65f, -1, 255, 0, 0);
    // The icon tile is the kind minus one, in the same order as the name table.
    if (TImageListItem* icons = images_.Find(Img("IncentiveIcons"))) icons->Draw(pos.X + 117, pos.Y + 93, kind_ - 1);
    text_.DrawText(pos.X + 79, pos.Y + 208, IncentiveName(kind_), 0.8f, 0, 255, 0, 0);
}
