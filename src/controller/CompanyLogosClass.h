// The makers' logo cards shown on white before the splash screen, each fading in, held a
// moment (a click cuts the hold short) and fading out under the next.
#pragma once

#include <array>

class TOmegaImageList;

class TCompanyLogos {
public:
    explicit TCompanyLogos(TOmegaImageList& images);

    int AlphaInc = 6;
    int AlphaDec = 12;
    int LogoCount = 2;   // three when the third card is installed
    static constexpr std::array<int, 3> HoldTimes{750, 950, 200};

    void Frame();        // advances and draws, once per frame
    void EndHold();      // the player's click
    bool Done() const { return current_ > LogoCount; }
    int Current() const { return current_; }
    int LogoAlpha(int logo) const { return alphas_.at(static_cast<std::size_t>(logo - 1)); }

private:
    TOmegaImageList& images_;
    int current_ = 1;
    int holdTime_ = 0;
    std::array<int, 3> alphas_{};
};
