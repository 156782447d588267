// The shine behind a medal: rays in the medal's colour that turn slowly and breathe, behind
// the result's medal and the medal on the level-selection sign.
#pragma once

#include "board/GeneralDataClass.h"

class TOmegaImageList;

class TMedalShine {
public:
    explicit TMedalShine(TOmegaImageList& images);

    bool Visible = true;
    TMedalKind MedalKind = mdBronze;
    int Left = 0;   // the shine's top-left corner at scale 1
    int Top = 0;
    int OrigShineWidth = 110;
    int OrigShineHeight = 110;
    int MinShineAlpha = 70;
    int MaxShineAlpha = 90;

    void Place(int left, int top);
    // Centres the shine on a point.
    void PlaceCentre(int x, int y);
    void Start(float scale = 1.0f);   // fades in at this size
    void Stop();                      // fades out
    void Reset();                     // gone at once
    void Frame();                     // advances and draws, once per frame
    void LoadSizes();

    bool Shining() const { return shining_; }
    float Scale() const { return scale_; }
    int Alpha() const;

private:
    TOmegaImageList& images_;
    bool shining_ = false;
    float scale_ = 1;
    float fade_ = 0;
    int clock_ = 0;
    float angle_ = 0;
};
