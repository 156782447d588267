/*
 * Wraps an announcement window that slides in at a fixed screen spot, and draws on it the kind's
 * trophy tile, a heading, the kind's title and up to two announcement lines. Show stores the kind
 * and starts the window. Frame lets the window move and draw, and adds the texts only on frames
 * where UpdateAndDraw returns true. The window's show and hide events are passed on with this
 * announcer as their sender.
 */
#include "TrophyAnnouncerClass.h"

#include "TrophyLayout.h"
#include "TrophyTable.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cstring>

namespace {

constexpr int kWindowLeft = 232, kWindowTop = 146;
constexpr int kTrophyAtX = 104, kTrophyAtY = 55;   // on the window

}  // namespace

TTrophyAnnouncer::TTrophyAnnouncer(TOmegaImageList& images, TGlobalGameText& globGameText, TPlaySound playSound)
    : images_(images)
    , text_(globGameText)
    , window_(images, std::move(playSound), kWindowLeft, kWindowTop)
{
    // The lambdas hold this, so the forwarded sender is the object that was constructed.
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

void TTrophyAnnouncer::Show(int kind)
{
    // Any other kind leaves the stored kind and the window as they are.
    if (!IsTrophyKind(kind)) return;
    kind_ = kind;
    window_.Show();
}

TWindowPos TTrophyAnnouncer::TrophyCentreAtRest()
{
    // This gives (232 + 104 + 64, 146 + 55 + 64) = (400, 265), using half of the 128 tile.
    return {kWindowLeft + kTrophyAtX + kTrophyTileSize / 2, kWindowTop + kTrophyAtY + kTrophyTileSize / 2};
}

void TTrophyAnnouncer::Reset()
{
    window_.Reset();
    kind_ = 0;
}

void TTrophyAnnouncer::MouseDown(int x, int y, int button)
{
    window_.MouseDown(x, y, button);
}

void TTrophyAnnouncer::MouseMove(int x, int y, int& cursorToShow)
{
    window_.MouseMove(x, y, cursorToShow);
}

void TTrophyAnnouncer::MouseUp(int x, int y, int button)
{
    window_.MouseUp(x, y, button);
}

void TTrophyAnnouncer::Frame()
{
    if (window_.UpdateAndDraw()) drawTexts();
}

void TTrophyAnnouncer::LoadSizes()
{
    window_.LoadSizes();
    const TTileSize size = images_.TileSize(Img("InfoWindow"));
    if (size.Width > 0) WindowWidth = size.Width;
}

void TTrophyAnnouncer::drawTexts() const
{
    const TWindowPos pos = window_.Position();
    text_.DrawText(pos.X + 90, pos.Y + 21, " NEUE TROPH\xC4" "E!", 1.0f, 1, 255, 0, 0);
    // Tile kind - 1 is the same picture the cabinet shows for that trophy once it is earned.
    if (TImageListItem* trophies = images_.Find(Img("Trophies"))) trophies->Draw(pos.X + kTrophyAtX, pos.Y + kTrophyAtY, kind_ - 1);
    const TTrophyText& text = TrophyText(kind_);
    const auto centred = [&](const char* line, float scale, int inset) {
        // Centred in WindowWidth and shifted right by inset: with a width of 336, a 200-wide line
        // and an inset of 6, the line starts at pos.X + 74.
        return pos.X + inset + (WindowWidth - text_.TextWidth(line, -1, scale)) / 2;
    };
    text_.DrawText(centred(text.Title, 0.725f, 6), pos.Y + 188, text.Title, 0.725f, -1, 255, 0, 1);
    const int lineY[2] = {205, 220};
    for (int line = 0; line < 2; ++line) {
        const char* words = text.Announcement[line];
        // An empty second line draws nothing, so one-line announcements leave y 220 blank.
        if (std::strlen(words) == 0) continue;
        text_.DrawText(centred(words, 0.62f, 2), pos.Y + lineY[line], words, 0.62f, -1, 255, 0, 0);
    }
}
