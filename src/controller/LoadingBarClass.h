// The loading bar of the splash screen: it fills image by image during the bulk load, and
// once full it invites the click that starts the game and slides away after it.
#pragma once

#include "engine/ValueUpDownClass.h"

class TOmegaImageList;

class TLoadingBar {
public:
    explicit TLoadingBar(TOmegaImageList& images);

    int Left = 256;
    int Top = 526;
    int FillWidth = 0;    // from "LoadingBarFill" once the splash images are in
    int FillHeight = 0;
    // One more than the files of the bulk load: the last step is given when the title logo
    // has appeared, so the bar never reports full before the title is on screen.
    int ImageCountToLoad = 1;

    void Step();
    void Draw();        // advances and draws, once per frame
    void SlideOut() { slidingOut_ = true; }
    void ReadFillSize();

    int LoadedCount() const { return loadedCount_; }
    bool LoadingFinished() const { return loadingFinished_; }
    bool LoadingMinusOneFinished() const { return loadingMinusOneFinished_; }
    int Y() const { return y_; }
    // Width in pixels of the filled part and the edge tile shown with it.
    int FilledWidth() const;
    int EdgeTile() const;

private:
    TOmegaImageList& images_;
    int loadedCount_ = 0;
    bool loadingFinished_ = false;
    bool loadingMinusOneFinished_ = false;
    bool slidingOut_ = false;
    int y_ = 526;
    bool placed_ = false;
    TValueUpDown loadingAlpha_;
    TValueUpDown finishedAlpha_;
};
