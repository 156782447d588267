/*
 * Steps raw_ from Min to Max by Inc and back by Dec, turning at each end, and copies it into Value
 * clamped to whichever range limits are in force. Every path that changes raw_ ends in
 * updateValue, so Value always reflects the latest step.
 */
#include "ValueUpDownClass.h"

#include "GameRounding.h"

void TValueUpDown::SetRangeMin(float limit)
{
    rangeMin_ = limit;
    rangeMinInForce_ = true;
}

void TValueUpDown::SetRangeMax(float limit)
{
    rangeMax_ = limit;
    rangeMaxInForce_ = true;
}

void TValueUpDown::SetUp(float min, float max, float inc, float dec)
{
    Min = min;
    Max = max;
    Inc = inc;
    Dec = dec;
    raw_ = Min;
    updateValue();
}

void TValueUpDown::Step()
{
    if (!up_) {
        raw_ -= Dec;
        // Reaching or passing Min turns it round, with raw_ set exactly to Min.
        if (!(raw_ > Min)) {
            raw_ = Min;
            up_ = true;
        }
    } else {
        raw_ += Inc;
        if (raw_ >= Max) {
            raw_ = Max;
            up_ = false;
        }
    }
    updateValue();
}

void TValueUpDown::RestartUpwards()
{
    raw_ = Min;
    up_ = true;
    updateValue();
}

void TValueUpDown::RestartDownwards()
{
    raw_ = Max;
    up_ = false;
    updateValue();
}

int TValueUpDown::RoundedValue() const
{
    return RoundHalfEven(Value);
}

void TValueUpDown::updateValue()
{
    Value = raw_;
    // With Min 0, Max 100, Inc 5 and a range max of 90, the raw values 95, 100, 95 all output 90.
    if (rangeMinInForce_ && Value < rangeMin_) Value = rangeMin_;
    if (rangeMaxInForce_ && Value > rangeMax_) Value = rangeMax_;
}
