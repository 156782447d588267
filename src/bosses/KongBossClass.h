// The boss of the jungle island: an ape with leafy wings and a curled tail.
#pragma once

#include "BossMonsterClass.h"

class TKongBoss : public TBossMonster {
public:
    explicit TKongBoss(TOmegaImageList& images);
};
