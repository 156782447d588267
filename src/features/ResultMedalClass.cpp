/*
 * Judge picks the medal by inclusive time limits, checking gold first: with defaults, 400 s gives
 * gold, 401 silver and 601 bronze. Draw writes the matching line of text up and to the left of the
 * medal, then draws medal frame MedalKind, or frame 0 for none.
 */
#include "ResultMedalClass.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

void TResultMedal::Judge(int playingSeconds)
{
    if (playingSeconds <= GoldReqTime)
        MedalKind = mdGold;
    else if (playingSeconds <= SilverReqTime)
        MedalKind = mdSilver;
    else
        MedalKind = mdBronze;
}

TResultMedal::TResultMedal(TOmegaImageList& images, TGlobalGameText& text)
    : images_(images)
    , text_(text)
{
}

void TResultMedal::Draw() const
{
    if (!Visible) return;
    const char* words = MedalKind == mdBronze   ? "bronzemedaille erhalten!"
                        : MedalKind == mdSilver ? "silbermedaille erhalten!"
                        : MedalKind == mdGold   ? " goldmedaille erhalten!"
                                                : nullptr;
    // With no medal kind, no text is drawn.
    if (words) text_.DrawText(Left - 47, Top - 13, words, 0.8f, 0, 255, 0, 0);
    if (TImageListItem* medals = images_.Find(Img("ResultMedals")))
        medals->Draw(Left, Top, MedalKind == mdNone ? 0 : static_cast<int>(MedalKind));
}
