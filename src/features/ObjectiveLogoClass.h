// The small emblem of the level's objective in the side panel.
#pragma once

#include "board/GeneralDataClass.h"

class TOmegaImageList;

class TObjectiveLogo {
public:
    explicit TObjectiveLogo(TOmegaImageList& images) : images_(images) {}

    TGameObjective ObjectiveKind = goTargetFruits;
    int Left = 0;
    int Top = 0;

    void Draw() const;

private:
    TOmegaImageList& images_;
};
