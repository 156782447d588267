// Combos: four to seven fruits of one colour, two colours in one match, and a rain of
// fourteen fruits landing close together. Each shows as a badge that flies in beside the
// board, rests and leaves; when it lands the controller pays its score and money.
#pragma once

#include "SpritePopperClass.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <cstdint>
#include <functional>

class TOmegaImageList;

enum TComboItemKind : std::uint8_t { ciMatchX, ciDoubleMatch, ciFruitRain };

class TCombos {
public:
    static constexpr int BadgeCount = 7;   // 1..6 beside the board, 7 the fruit rain
    static constexpr int SlotsPerSide = 3;

    explicit TCombos(TOmegaImageList& images);

    bool Visible = true;
    int FruitRainFruitCount = 14;
    int BetweenDropMaxTime = 300;   // ms
    int HidePosDistance = 120;
    int MinShowingTime = 1200;      // ms
    std::uint8_t MinMoveStep = 10;
    int TotalMoneyBonus = 0;
    int MoneyPerFruitCombo = 10;
    int DoubleMatchFruitWorth = 6;
    int FruitRainFruitWorth = 20;
    std::uint8_t MinMatchXCount = 4;
    std::uint8_t MaxMatchXCount = 7;
    TPlaySound PlaySound;
    // matchXCount: the count of a match-X, 0 for a double match, 1 for a fruit rain.
    std::function<void(TCombos& sender, TComboItemKind comboKind, std::uint8_t matchXCount, TPoint pos)>
        OnAComboArrive;

    // All badges free, the rain counters 0, no combo money.
    void Reset();
    void CheckMatch(const TBoardData& board, const TSimpleObjectArray& groupedFruits, TPoint swappedTilePos);
    // Fruit colour 1..6; anything else is not counted.
    void CountLandedFruit(int colour);
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    // A combo's fruit worth: its count, or the worth of a double match or a rain.
    int FruitWorth(TComboItemKind kind, int matchXCount) const;

    enum class TPhase : std::uint8_t { Free, Arriving, Resting, Leaving };
    struct TBadgeView {
        TPhase Phase;
        TComboItemKind Kind;
        int Side, Slot, MatchX, First, Second;
        double X, Y;
    };
    TBadgeView Badge(int badge) const;   // 1..7
    int Standing(int side) const;         // badges not free on a side
    int LandedInRun() const { return landedInRun_; }
    bool IsIdle() const;

private:
    struct TBadge {
        TPhase Phase = TPhase::Free;
        TComboItemKind Kind = ciMatchX;
        int Side = 0;   // 0 left, 1 right
        int Slot = 1;
        std::uint8_t MatchX = 0;
        std::uint8_t First = 1, Second = 1;
        double X = 0, Y = 0;
        TPoint Rest, Hide;
        int Speed = 10;
        int RestTime = 0;
        int Alpha = 0, AlphaRise = 25, AlphaFall = 50;
        TSpritePopper Popper;
    };
    void start(TComboItemKind kind, int matchX, int first, int second, int preferredSlot, int side);
    int freeSlot(int side, int preferred) const;
    void advance(TBadge& badge);
    void drawBadge(const TBadge& badge) const;

    TOmegaImageList& images_;
    std::array<TBadge, BadgeCount> badges_;
    TValueUpDown tilt_;
    TValueUpDown breathing_;
    int landedInRun_ = 0;
    std::array<int, 7> landedByColour_{};
    int sinceLastLanding_ = 0;
};
