/*
 * Flies a single money bag toward TargetPosX/TargetPosY. Start launches a bag with its amount,
 * Update steps it and pays the amount through OnArrive when Step returns true, and Stop drops it
 * without paying. shown_ trails flying_ by one update so an arrived bag is drawn once more at the
 * counter.
 */
#include "FlowingMoneyIconClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

TFlowingMoneyIcon::TFlowingMoneyIcon(TOmegaImageList& images)
    : images_(images)
{
}

void TFlowingMoneyIcon::Stop()
{
    // Both flags are cleared, so the bag vanishes at once and OnArrive is never raised for it.
    flying_ = false;
    shown_ = false;
}

void TFlowingMoneyIcon::Start(TPoint from, int amount)
{
    if (flying_) {
        // Only one bag flies at a time: the one under way is paid now, so no money is lost.
        flying_ = false;
        if (OnArrive) OnArrive(*this, amount_);
    }
    amount_ = amount;
    flight_.Start(from.X, from.Y, TargetPosX, TargetPosY, PixelsPerUpdate);
    flying_ = true;
    shown_ = true;
}

void TFlowingMoneyIcon::Update()
{
    // Taken before the step, so a bag that arrives in this update stays drawn until the next
    // Update.
    shown_ = flying_;
    if (!flying_ || !flight_.Step()) return;
    flying_ = false;
    // flying_ is already false here, so a handler that calls Start does not pay this bag a second
    // time.
    if (OnArrive) OnArrive(*this, amount_);
}

void TFlowingMoneyIcon::Draw() const
{
    if (!shown_) return;
    if (TImageListItem* bag = images_.Find(Img("BonusAnimalBonus")))
        bag->Draw(RoundHalfEven(flight_.X()), RoundHalfEven(flight_.Y()), 0);
}

TPoint TFlowingMoneyIcon::Position() const
{
    // After arrival or Stop this is still the last point of the flight.
    return {RoundHalfEven(flight_.X()), RoundHalfEven(flight_.Y())};
}
