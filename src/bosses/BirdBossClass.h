// The boss of the tropical island: a round bird with a huge beak and stubby wings.
#pragma once

#include "BossMonsterClass.h"

class TBirdBoss : public TBossMonster {
public:
    explicit TBirdBoss(TOmegaImageList& images);
};
