// The four lines of the bonus stage's result panel: ladybugs hit, accuracy, the money the
// stage earned (counting up unless the letters' money came with it) and the letters' money.
#pragma once

#include "audio/PlaySound.h"

class TGlobalGameText;

class TBonusResultStats {
public:
    TBonusResultStats() = default;

    TGlobalGameText* GlobGameText = nullptr;
    int Left = -999;                 // the result window + (249, 173) while it shows
    int Top = -999;
    int ProgressingMoneyStep = 20;   // money counted per update
    int AnimalsHit = 0;
    int Accuracy = 0;                // percent
    TPlaySound PlaySound;

    int AcquiredMoney() const { return acquiredMoney_; }
    int BONUSMoney() const { return bonusMoney_; }
    // Either setter restarts the money line: with the letters' money it stands at once,
    // without it counts up from 0.
    void SetAcquiredMoney(int money);
    void SetBONUSMoney(int money);
    int ShownMoney() const { return shownMoney_; }

    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

private:
    void restartMoneyLine() { shownMoney_ = bonusMoney_ > 0 ? acquiredMoney_ : 0; }

    int acquiredMoney_ = 0;
    int bonusMoney_ = 0;
    int shownMoney_ = 0;
    bool tick_ = false;
};
