/*
 * Animates the splash heroine from one frame counter. Her hair, her waving hand and a breathing
 * offset each run on their own cycle, and the layers are drawn hair first, then body, then both
 * hands.
 */
#include "SplashElowaClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

TSplashElowa::TSplashElowa(TOmegaImageList& images) : images_(images) {}

void TSplashElowa::Frame()
{
    ++frame_;
    // The hair flips between two tiles every 14 frames.
    const int hairTile = (frame_ / 14) % 2;
    // A wave of three swings every four seconds or so.
    const int waveFrame = frame_ % 130;
    const bool waving = waveFrame < 36;
    // Within the 36 waving frames, frames 6–11, 18–23 and 30–35 show the raised tile, which gives
    // three swings.
    const int handTile = waving && (waveFrame / 6) % 2 == 1 ? 2 : 1;
    const float breath = std::sin(static_cast<float>(frame_) * 0.08f) * 1.5f;
    // The breath of ±1.5 is rounded, so the body shifts between −2 and 2 pixels.
    const int y = Top + static_cast<int>(std::lround(breath));
    images_.DrawSmooth(Img("SplashElowaHair"), Left + 40, y - 6, 0, 0, 0, 1, 1, 255, 255, 255, 255, hairTile);
    images_.DrawSmooth(Img("SplashElowaBody"), Left, y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    images_.DrawSmooth(Img("SplashElowaLeftHand"), Left + 42, y + 110, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    const std::string_view hand = handTile == 1 ? Img("SplashElowaHand1") : Img("SplashElowaHand2");
    images_.DrawSmooth(hand, Left + 136, y + 62, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
}
