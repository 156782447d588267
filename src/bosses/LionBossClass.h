// The boss of the fantasy island: a lion with a violet mane and a star at the tip of its tail.
#pragma once

#include "BossMonsterClass.h"

class TLionBoss : public TBossMonster {
public:
    explicit TLionBoss(TOmegaImageList& images);
};
