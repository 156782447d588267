// Small Vevi hovering beside the heroine on her island, the menu and level selection, at one
// of two places, her wings beating; she sheds a little fairy dust as she bobs.
#pragma once

#include <functional>

class TOmegaImageList;

enum TSmallVeviPos { spLeft, spRight };

class TSmallVevi {
public:
    explicit TSmallVevi(TOmegaImageList& images);

    bool Visible = true;
    int Left1 = 0;
    int Left2 = 0;
    TSmallVeviPos SelectedPos = spLeft;
    int Top = 0;
    std::function<void(TSmallVevi& sender, int x, int y)> OnDustRequest;

    void Place(int left1, int left2, int top, TSmallVeviPos pos);
    void Frame();
    int X() const { return SelectedPos == spLeft ? Left1 : Left2; }

private:
    TOmegaImageList& images_;
    int frame_ = 0;
};
