// The story told in six illustrated strips: full-width pictures fade in, zoom slowly about
// their subject and fade out, while narration texts are handed to the controller on each
// strip's own schedule. Strip 1 opens the game, strips 2 to 5 close the first four islands,
// strip 6 is the ending, whose last picture stays until the player moves on.
#pragma once

#include "StoryTexts.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class TOmegaImageList;

class TComicStrips {
public:
    static constexpr int MaxPictures = 11;
    static constexpr int PictureLeft = 0, PictureTop = 113;
    // A picture that stays until the strip is left stops growing here.
    static constexpr float StayingPictureMaxScale = 1.1f;

    explicit TComicStrips(TOmegaImageList& images);

    std::function<void(TComicStrips& sender, std::string_view text)> OnStartNarration;
    std::function<void(TComicStrips& sender)> OnEnteringLastNarration;   // the ending's last words
    std::function<void(TComicStrips& sender)> OnEndNarration;
    std::function<void(TComicStrips& sender)> OnSceneFinished;   // the strip's last picture has faded out

    void StartStrip(int strip);   // 1..6; others are ignored
    void Reset();                 // inactive, back to the strip's first picture
    void Frame();                 // advances and draws, once per frame
    // Moves the narration clock on by `ms` without a frame, so that tests and tools can jump
    // into a strip; whatever narrations that makes due still start one per frame.
    void SkipNarrationClock(int ms);

    static int PictureCountOf(int strip);   // 8, 6, 6, 10, 6, 11; 0 outside 1..6
    static std::string PictureName(int strip, int picture);   // "Story3-04"
    // The picture's display time in ms (0: it stays), and narration k's start and display times.
    static int PictureTime(int strip, int picture);
    static int NarrationStart(int strip, int narration);
    static int NarrationTime(int strip, int narration);

    int Strip() const { return strip_; }
    bool Active() const { return active_; }
    int Picture() const { return active_ ? picture_ : 0; }
    int PictureCount() const { return PictureCountOf(strip_); }
    int Narration() const { return narration_; }
    int Alpha() const { return alpha_; }
    float Scale() const { return scale_; }
    float CenterX() const { return centerX_; }   // the zoom's centre, as fractions of the picture
    float CenterY() const { return centerY_; }
    bool LastPicture() const { return lastPicture_; }

private:
    void takeZoom();
    void advancePicture();
    void draw();
    void narrationStep();

    TOmegaImageList& images_;
    int strip_ = 1;
    bool active_ = false;
    int picture_ = 1;
    int timeShown_ = 0;
    int alpha_ = 0;
    bool fadingOut_ = false;
    float centerX_ = 0, centerY_ = 0, scale_ = 1, scaleStep_ = 0;
    int narration_ = 0;
    int timeInNarration_ = 0;
    int timeSinceStart_ = 0;
    bool narrationEnded_ = false;
    bool finishedReported_ = false;
    bool lastPicture_ = false;
};
