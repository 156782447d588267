// A tab of the shop: normal, hovered or active. Clicking an inactive tab activates it; the
// owner clears the other tabs of its group.
#pragma once

#include "engine/OmegaImageList.h"

#include <functional>
#include <string>

class TGameTab {
public:
    explicit TGameTab(TOmegaImageList& images);

    std::string ImageName;
    int Tag = 0;
    int Left = 0;
    int Top = 0;
    int TabWidth = 100;
    int TabHeight = 50;
    bool Active = false;

    std::function<void(TGameTab& sender)> OnActivate;

    // The part of the tab that answers the mouse, relative to (Left, Top); tabs overlap.
    TRect HitRect() const { return hitRect_; }
    void SetHitRect(const TRect& rect) { hitRect_ = rect; }

    void Draw() const;
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseDown(int x, int y, int button);
    void LoadSize();

    bool Hovered() const { return hovered_; }
    int Tile() const { return Active ? 2 : hovered_ ? 1 : 0; }

private:
    bool inside(int x, int y) const;

    TOmegaImageList& images_;
    TRect hitRect_{0, 0, 80, 40};
    bool hovered_ = false;
};
