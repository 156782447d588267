// The boss of the rainbow island: a chubby chameleon in rainbow scales.
#pragma once

#include "BossMonsterClass.h"

class TLizardBoss : public TBossMonster {
public:
    explicit TLizardBoss(TOmegaImageList& images);
};
