// The flying animals of a bonus stage: ladybugs that buzz about the picture, some carrying a
// money bag, a tool or one letter of "BONUS". A click knocks every animal under the pointer
// out of the air; it dazes, tumbles down and pays what it carried.
#pragma once

#include "BonusWord.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/AnimDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class TOmegaImageList;

// Whether a tool may still be offered to a player holding `held` of it while one of its
// icons may be flying to the wall: the icon in flight is as good as held, or a second tool
// won at 8 would be lost at the wall's limit of 9.
bool MayOfferBonusTool(int held, bool iconInFlight);

class TBonusAnimals {
public:
    static constexpr int kRecordCount = 30;

    explicit TBonusAnimals(TOmegaImageList& images);

    // Tuning with the defaults of a plain animal swarm; the bonus stage sets its ladybugs up
    // with SetUpLadybugs.
    bool Visible = true;
    float MoveStepSpeedLimit = 7.0f;
    float MoveSpeedRatio = 1.0f;
    float SpecialMoveStepSpeedLimit = 11.0f;
    float SpecialMoveSpeedRatio = 3.0f;
    TBonusAnimalKind AnimalKind = anSpiders;
    std::string AnimalImage;
    std::string AnimalHitImage;
    std::string SpecialAnimalImage;
    std::string SpecialAnimalHitImage;
    std::string BonusImage;                 // tiles: money bag, key, broom, aerosol
    std::string AnimSeqStr = "1122334455";  // digit d shows tile d - 1
    std::string HitAnimSeqStr = "ABCDEF";
    bool UseSpecialLongSeqStr = false;
    int MaxLongSeqStrIdx = 0;
    TToolKind MaxToolKind = toAerosol;
    int MoneyPerAnimal = 2;
    int BONUSLettersMoney = 250;
    int AnimalWidth = 50;                   // the hit box; LoadSizes takes the tile size
    int AnimalHeight = 30;
    int BonusIconAddHeight = 30;
    int BonusShineAdjustX = -13;
    int BonusShineAdjustY = -4;
    int DirChangeMinInterval = 500;         // ms
    int FallingMoveStep = 13;
    int AnimalRollAdjX = 15;
    int AnimalRollAdjY = 0;
    int OneMagicKeyPerAnimalsProb = 35;     // a chance of 1 in this
    int OneBroomPerAnimalsProb = 40;
    int OneAerosolPerAnimalsProb = 40;
    int OneMoneyPerAnimalsProb = 10;
    int MoneyBonusPerAnimal = 45;
    int MaxAcqMagicKeys = 2;                // most of each tool won in one stage
    int MaxAcqBrooms = 2;
    int MaxAcqAerosols = 1;
    int MaxActiveAnimals = 20;
    bool SpecialKindEnabled = false;
    int MaxActiveSpecialAnimals = 2;
    int TriggerInterval = 250;              // ms between normal spawn attempts
    int SpecialTriggerInterval = 3000;      // ms between letter carrier attempts
    double Probability = 0.5;               // a normal attempt goes ahead with 1 in Round(1 / this)
    int DisappearVertPosY = 600;
    bool CanPauseAnimation = true;
    bool CanChangeDir = false;
    int DustEffectAfterHitRange = 130;
    TPlaySound PlaySound;

    // An animal was hit at hitPos (its picture's top-left) with what it carried: a money
    // bag's amount, or the letter (a space for none).
    std::function<void(TBonusAnimals& sender, TPoint hitPos, TBonusKind bonusKind, int bonusAmount, char bonusLetter)>
        OnHit;
    // A tumbling animal's position during the first part of its fall, for a puff of dust.
    std::function<void(TBonusAnimals& sender, TPoint pos)> OnFallingPosUpdate;
    // Whether the player may win one more of this tool; mayAdd arrives false.
    std::function<void(TBonusAnimals& sender, TBonusKind toolKind, bool& mayAdd)> OnMayAddToolQuestion;

    // Every record free, counts and timers 0, a new letter order; neither started nor spawning.
    void Reset();
    void Start();
    // No new animals and no more clicks; those in the air fly on.
    void StopSpawning();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void Click(int x, int y, int button);
    void LoadSizes();

    int AnimalsHit() const { return animalsHit_; }
    // Hitting clicks in percent of all counted clicks, rounded; 0 without clicks.
    int Accuracy() const;
    int MoneyEarned() const { return moneyEarned_; }

    // ---- State, for the stage's controller and for tests ----
    enum TAnimalState : std::uint8_t { asFree, asFlying, asHit, asFalling };
    struct TAnimal {
        TAnimalState State = asFree;
        bool Special = false;
        double X = 0, Y = 0;
        double VX = 0, VY = 0;
        double AX = 0, AY = 0;
        double PrevX = -99, PrevY = -99;
        bool Direction = false;
        int DirTimer = 0;
        int WalkCounter = 0;
        int LongCounter = 0;
        int Alpha = 0;
        TBonusKind Kind = boScore;
        int Amount = 0;
        char Letter = ' ';
        int Roll = 0;
        TAnimData HitAnim;
        double HitX = -99, HitY = -99;
        // What the last update left to draw: its state then (a record freed in that update
        // is still shown once) and its tile.
        TAnimalState Shown = asFree;
        int Tile = 0;
    };
    // Record 1..30.
    const TAnimal& Animal(int index) const { return animals_[static_cast<std::size_t>(index - 1)]; }
    int FlyingCount() const;
    int FlyingSpecialCount() const;
    bool Started() const { return started_; }
    bool Spawning() const { return spawning_; }
    int ClicksCounted() const { return clicks_; }
    int ClicksThatHit() const { return hittingClicks_; }
    // Tools won in this stage, by kind (boMagicKey, boBroom, boAerosol).
    int ToolsWon(TBonusKind kind) const;
    // The letters not hit yet, in their order; new carriers take them from the end.
    std::string_view RemainingLetters() const { return {remaining_.data(), static_cast<std::size_t>(remainingCount_)}; }

private:
    void spawnNormal();
    void spawnSpecial();
    // Advances the slot counter; the record there, or nullptr when it is busy.
    TAnimal* nextFreeSlot();
    // The tool's conditions besides its dice: stage limits, no second carrier, the player's answer, unlocked.
    bool mayCarryTool(TBonusKind kind, int maxWon);
    bool toolUnlocked(TBonusKind kind) const;
    bool anyFlyingCarries(TBonusKind kind) const;
    bool letterCarried(char letter) const;
    void place(TAnimal& animal);
    void newAcceleration(TAnimal& animal);
    void fly(TAnimal& animal);
    void tumble(TAnimal& animal);
    void hit(TAnimal& animal);
    void removeRemaining(char letter);
    int& toolsWon(TBonusKind kind);
    void drawIcon(const TAnimal& animal) const;

    TOmegaImageList& images_;
    std::array<TAnimal, kRecordCount> animals_{};
    int slot_ = 0;          // the record used last, 1..30; 0 after Reset
    int normalTimer_ = 0;   // ms
    int specialTimer_ = 0;
    int keysWon_ = 0, broomsWon_ = 0, aerosolsWon_ = 0;
    std::array<char, kBonusLetterCount> remaining_{};
    int remainingCount_ = 0;
    int clicks_ = 0;
    int hittingClicks_ = 0;
    int animalsHit_ = 0;
    int moneyEarned_ = 0;
    bool started_ = false;
    bool spawning_ = false;
    std::array<TValueUpDown, 5> swing_{};   // the carried icons' swings, by bonus kind money..letter
};
