// A money bag flying from a hit ladybug to the money counter, which takes its money when it
// gets there.
#pragma once

#include "board/GeneralDataClass.h"
#include "features/FlightClass.h"

#include <functional>

class TOmegaImageList;

class TFlowingMoneyIcon {
public:
    static constexpr int PixelsPerUpdate = 40;

    explicit TFlowingMoneyIcon(TOmegaImageList& images);

    int TargetPosX = 48;   // the money counter, once the controller has set it
    int TargetPosY = 186;

    // Raised when a bag arrives with its money, and for a bag still flying when the next starts.
    std::function<void(TFlowingMoneyIcon& sender, int bonusAmount)> OnArrive;

    // Drops a bag in flight unpaid.
    void Stop();
    // A bag with the amount flies from `from`; one still flying arrives at once first.
    void Start(TPoint from, int amount);
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    bool Flying() const { return flying_; }
    int Amount() const { return amount_; }
    TPoint Position() const;

private:
    TOmegaImageList& images_;
    TFlight flight_;
    bool flying_ = false;
    bool shown_ = false;   // drawn by the next Draw: flying, or arrived in the last update
    int amount_ = 0;
};
