/*
 * Draws one test scene a frame, a frame counter driving every motion through sine swings: bobbing
 * tinted gems, a breathing glow behind a spinning gem, mirrored and fading gems, a filling clipped
 * bar, a shadowed caption and a comment shown in turn. LoadImages must run first; until all five
 * test-card images are found Frame draws nothing, though its counter still advances.
 */
#include "TestCard.h"

#include "engine/OmegaImageList.h"

#include <cmath>

namespace {

// Tile size used both when loading the gem strip and when centring the middle gem.
constexpr int kGemTile = 64;

// A smooth swing between -1 and 1 with the given period in frames.
float swing(int frame, float periodFrames)
{
    // 6.2831853 is 2π, so a period of 40 repeats every 40 frames.
    return std::sin(static_cast<float>(frame) * 6.2831853f / periodFrames);
}

}  // namespace

TTestCard::TTestCard(TOmegaImageList& images)
    : images_(images), text_(images), comment_(images)
{
    sparkle_.SetSeq("1122334455667788");
    ConfigureLevelComment(comment_);
}

void TTestCard::LoadImages(const std::string& imagesFolder)
{
    images_.AddFromFile("TestCardBG", imagesFolder + "TestCardBG.jpg");
    images_.AddFromFile("TestCardGem", imagesFolder + "TestCardGem.png", kGemTile, kGemTile);
    images_.AddFromFile("TestCardGlow", imagesFolder + "TestCardGlow.png");
    images_.AddFromFile("TestCardBar", imagesFolder + "TestCardBar.png");
    images_.AddFromFile("TestCardBarFrame", imagesFolder + "TestCardBarFrame.png");
    images_.AddFromFile("CommentFont", imagesFolder + "CommentFont.png", 35, 35);
    images_.AddFromFile("GlobalFontWhite", imagesFolder + "GlobalFontWhite.png", 19, 24);
    images_.AddFromFile("GlobalFontYellow", imagesFolder + "GlobalFontYellow.png", 19, 24);
    // The text measurers read their sizes only after the font images have been added above.
    text_.LoadSizes();
    comment_.LoadSizes();
}

void TTestCard::Frame()
{
    ++frame_;
    TImageListItem* background = images_.Find("TestCardBG");
    TImageListItem* gem = images_.Find("TestCardGem");
    TImageListItem* glow = images_.Find("TestCardGlow");
    TImageListItem* bar = images_.Find("TestCardBar");
    TImageListItem* barFrame = images_.Find("TestCardBarFrame");
    if (!background || !gem || !glow || !bar || !barFrame) return;

    background->Draw(0, 0, 0);

    // A row of tinted gems, each over its soft black shadow.
    static const int kTints[6][3] = {{255, 90, 90}, {255, 190, 70}, {250, 240, 90},
                                     {110, 230, 110}, {90, 170, 255}, {200, 120, 255}};
    for (int i = 0; i < 6; ++i) {
        const int x = 120 + i * 95;
        // Each gem bobs up to 6 pixels over a 40-frame period, 6 frames behind its left neighbour,
        // so the row ripples.
        const int y = 90 + static_cast<int>(std::lround(6 * swing(frame_ + i * 6, 40)));
        // The shadow is the same tile in black at alpha 120, 5 right and 7 down, drawn first so
        // the tinted gem covers it.
        gem->DrawColor(x + 5, y + 7, 0, 0.5f, 0.5f, 1, 1, 0, 0, 0, 120, 0, 0);
        gem->DrawColor(x, y, 0, 0.5f, 0.5f, 1, 1, kTints[i][0], kTints[i][1], kTints[i][2], 255, 0, 0);
    }

    // The centre piece: an additive glow breathing behind a turning, pulsing gem.
    const int glowAlpha = 150 + static_cast<int>(std::lround(100 * swing(frame_, 66)));
    images_.DrawSmoothBlend("TestCardGlow", 400 - 64, 300 - 64, 0, 0.5f, 0.5f, 1.6f, 1.6f, 255, 240, 160,
                            glowAlpha, 0, 2);
    // Scale swings from 1.25 to 1.75 every 50 frames while the gem turns 3 degrees a frame.
    const float pulse = 1.5f + 0.25f * swing(frame_, 50);
    images_.DrawSmooth("TestCardGem", 400 - kGemTile / 2, 300 - kGemTile / 2, static_cast<float>(frame_ * 3 % 360),
                       0.5f, 0.5f, pulse, pulse, 255, 255, 255, 255, 0);

    // Mirrored pairs either side.
    gem->DrawMirrored(180, 270, 0, 0.5f, 0.5f, 1.2f, 1.2f, kWhite, false, true, 0, 0);
    gem->DrawMirrored(556, 270, 0, 0.5f, 0.5f, 1.2f, 1.2f, kWhite, true, false, 0, 0);

    // The animated sparkle sequence and a gem fading in and out.
    sparkle_.Step();
    gem->Draw(180, 420, sparkle_.Current());
    const int fadeAlpha = 128 + static_cast<int>(std::lround(127 * swing(frame_, 80)));
    gem->DrawColor(556, 420, 0, 0.5f, 0.5f, 1, 1, 255, 255, 255, fadeAlpha, 0, 0);

    // A filling bar drawn through the clip rectangle, and a gradient sheen over it.
    const int fill = (frame_ * 2) % 260;
    const int shown = fill > 200 ? 200 : fill;
    barFrame->Draw(296, 516, 0);
    bar->DrawClipped(TRect{0, 0, shown, bar->ImageHeight()}, 300, 520);
    bar->DrawCorners(300, 550, 0, 0, 0, 1, 1, MakeColor(255, 255, 255, 255), MakeColor(255, 255, 255, 0),
                     MakeColor(255, 255, 255, 0), MakeColor(255, 255, 255, 255), false, false, 0, 2);

    // Panel text with its shadow, and a flying comment every few seconds.
    const char* caption = "VERDALUNE";
    // Centres the caption's measured width on x 400, then shifts it 14 pixels right.
    const int captionX = 400 - text_.TextWidth(caption, 2, 1.5f) / 2 + 14;
    text_.DrawText(captionX + 2, 32, caption, 1.5f, 2, 140, 0, 2);
    text_.DrawText(captionX, 30, caption, 1.5f, 2, 255, 0, 1);
    // Fires on frames 1, 201, 401 …; frame 1 picks the first word, 201 the second, and so on round
    // the four.
    if (frame_ % 200 == 1) {
        static const TGameCommentType kWords[] = {coGo, coGameRoundClear, coShuffling, coTimeRunningOut};
        comment_.ShowComment(kWords[(frame_ / 200) % 4]);
    }
    comment_.Frame();
}
