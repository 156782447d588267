// The small oscillator behind every swinging sign, pulsing shine and wobbling sprite: a
// value that runs from Min up to Max and back, one step per frame. Range limits inside
// [Min, Max] make the output rest on them for a few frames at every turn.
#pragma once

class TValueUpDown {
public:
    // The output; assigning it overrides the output until the next step.
    float Value = 0;
    float Min = 0;
    float Max = 100;
    float Inc = 1;
    float Dec = 1;

    float RangeMin() const { return rangeMin_; }
    float RangeMax() const { return rangeMax_; }
    // Assigning a limit puts it in force for good.
    void SetRangeMin(float limit);
    void SetRangeMax(float limit);

    // Stores the four values and starts at min; the direction is kept, so a fresh
    // oscillator (moving down) turns round on its first step.
    void SetUp(float min, float max, float inc, float dec);
    void Step();   // once per frame by the owner
    void RestartUpwards();
    void RestartDownwards();
    int RoundedValue() const;

    bool MovingUp() const { return up_; }

private:
    void updateValue();

    float raw_ = 0;
    bool up_ = false;
    float rangeMin_ = 0;
    float rangeMax_ = 0;
    bool rangeMinInForce_ = false;
    bool rangeMaxInForce_ = false;
};
