// A boss of each kind on the headless drawing stack, its sounds and events counted, and the
// game's dice scripted.
#pragma once

#include "bosses/BirdBossClass.h"
#include "bosses/FishBossClass.h"
#include "bosses/KongBossClass.h"
#include "bosses/LionBossClass.h"
#include "bosses/LizardBossClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

inline std::unique_ptr<TBossMonster> MakeBoss(TMonsterKind kind, TOmegaImageList& images)
{
    switch (kind) {
    case mkBird: return std::make_unique<TBirdBoss>(images);
    case mkLizard: return std::make_unique<TLizardBoss>(images);
    case mkKong: return std::make_unique<TKongBoss>(images);
    case mkFish: return std::make_unique<TFishBoss>(images);
    case mkLion: return std::make_unique<TLionBoss>(images);
    }
    return nullptr;
}

inline const char* BossName(TMonsterKind kind)
{
    static const char* const names[] = {"bird", "lizard", "kong", "fish", "lion"};
    return names[kind];
}

// Random(n) answers from the queue (0 once it is empty) and counts every roll.
class TScriptedDice {
public:
    TScriptedDice()
    {
        SetRandomScript([this](int n) {
            ++Rolls;
            Asked.push_back(n);
            if (Queue.empty()) return 0;
            const int value = Queue.front();
            Queue.pop_front();
            return value;
        });
    }
    ~TScriptedDice() { SetRandomScript(nullptr); }
    std::deque<int> Queue;
    std::vector<int> Asked;
    int Rolls = 0;
};

// A boss with its events and sounds counted.
struct TBossRig {
    explicit TBossRig(TMonsterKind kind)
        : Boss(MakeBoss(kind, Headless.Images))
    {
        Boss->PlaySound = TPlaySound([this](const std::string& name) { Sounds.push_back(name); });
        Boss->OnDead = [this](TBossMonster&) { ++Dead; };
        Boss->OnDeadGrounded = [this](TBossMonster&) { ++Grounded; };
        Boss->OnStartAbsorbing = [this](TBossMonster&) { ++StartedAbsorbing; };
        Boss->OnFinishAbsorbing = [this](TBossMonster&) { ++FinishedAbsorbing; };
    }
    TBossMonster& operator*() { return *Boss; }
    TBossMonster* operator->() { return Boss.get(); }

    // Updates until the condition holds; the number of updates it took, or -1 after `limit`.
    template <typename Condition>
    int UpdatesUntil(Condition condition, int limit = 100000)
    {
        for (int updates = 1; updates <= limit; ++updates) {
            Boss->Update();
            if (condition()) return updates;
        }
        return -1;
    }
    int Count(const std::string& sound) const
    {
        int count = 0;
        for (const std::string& s : Sounds) count += s == sound ? 1 : 0;
        return count;
    }

    THeadless Headless;
    std::unique_ptr<TBossMonster> Boss;
    std::vector<std::string> Sounds;
    int Dead = 0, Grounded = 0, StartedAbsorbing = 0, FinishedAbsorbing = 0;
};

// A fruit landing on the middle of the boss, in whatever view it shows.
inline void HitWithFruit(TBossMonster& boss)
{
    const TPoint at = boss.Position();
    boss.HitCheck(at.X + 40, at.Y + 60, 0);
}
