// A sprite's flight toward a target: the longer axis moves a fixed number of pixels per
// update, the other in proportion, so both arrive together, and the last step lands exactly.
#pragma once

class TFlight {
public:
    void Start(double fromX, double fromY, double toX, double toY, double pixelsPerUpdate);
    // One update; true once the sprite stands on its target.
    bool Step();
    bool Arrived() const { return x_ == toX_ && y_ == toY_; }
    double X() const { return x_; }
    double Y() const { return y_; }

private:
    double x_ = 0, y_ = 0;
    double toX_ = 0, toY_ = 0;
    double stepX_ = 0, stepY_ = 0;
};
