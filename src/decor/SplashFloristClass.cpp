/*
 * Draws the fairy in three layers, all at the position X() and Y() report: wings, the resting
 * limbs, then the arm tile over them.
 */
#include "SplashFloristClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

TSplashFlorist::TSplashFlorist(TOmegaImageList& images) : images_(images) { hover_.SetUp(-6, 6, 0.4f, 0.4f); }

void TSplashFlorist::Frame()
{
    ++frame_;
    hover_.Step();
    // The three wing tiles each last 2 frames.
    const int wingTile = (frame_ / 2) % 3;
    // The wand arm (tiles 1, 2, 6) swings slowly; the other limbs stay.
    static constexpr int kArmTiles[] = {1, 2, 6, 2};
    // Each arm tile lasts 10 frames, so the whole swing 1, 2, 6, 2 repeats every 40 frames.
    const int armTile = kArmTiles[(frame_ / 10) % 4];
    images_.DrawSmooth(Img("FairySideBodyWings_Left"), X(), Y(), 0, 0, 0, 1, 1, 255, 255, 255, 255, wingTile);
    // Tile 0 holds the limbs that stay, and the arm tile from the table is drawn on top of it.
    images_.DrawSmooth(Img("FairySideLimbs_Left"), X(), Y(), 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    images_.DrawSmooth(Img("FairySideLimbs_Left"), X(), Y(), 0, 0, 0, 1, 1, 255, 255, 255, 255, armTile);
}
