// The small emblem of the level's objective in the side panel.
#pragma once

#include "board/GeneralDataClass.h"

class TOmegaImageList;

class TObjectiveLogo {
public:
    explicit TObjectiveLogo(TOmegaImageList& images) : images_(images) {}

    bool Visible = true;
    TGameObjective ObjectiveKind = goTargetFruits;
    int Left = 0;
    int Top = 0;

    void Draw() const;
    void Reset() { ObjectiveKind = goTargetFruits; }
    bool IsIdle() const { return true; }   // it only shows

private:
    TOmegaImageList& images_;
};
