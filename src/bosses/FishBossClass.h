// The boss of the flower island: a catfish on legs with whiskers, fin wings and petal hair.
#pragma once

#include "BossMonsterClass.h"

class TFishBoss : public TBossMonster {
public:
    explicit TFishBoss(TOmegaImageList& images);
};
