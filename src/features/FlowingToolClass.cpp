/*
 * Flies one tool icon from a tile or a point to the target through TFlight at kSpeed. Each frame
 * it draws the icon and reports the rounded position. OnArrive is called when the icon lands, when
 * Stop is called, or when a new start replaces a flight still under way.
 */
#include "FlowingToolClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

TFlowingTool::TFlowingTool(TOmegaImageList& images) : images_(images) {}

void TFlowingTool::StartFromTile(TPoint tile, TToolKind kind)
{
    const TPoint at = TilePixel(tile, BoardLeft, BoardTop);
    StartFromPoint(at.X, at.Y, kind);
}

void TFlowingTool::StartFromPoint(int x, int y, TToolKind kind)
{
    if (flying_) arrive();
    kind_ = kind;
    flight_.Start(x, y, TargetPosX, TargetPosY, kSpeed);
    flying_ = true;
}

void TFlowingTool::arrive()
{
    flying_ = false;
    if (OnArrive) OnArrive(*this);
}

void TFlowingTool::Stop()
{
    if (flying_) arrive();
}

void TFlowingTool::Frame()
{
    if (!flying_) return;
    const bool arrived = flight_.Step();
    const TPoint at{static_cast<int>(std::nearbyint(flight_.X())), static_cast<int>(std::nearbyint(flight_.Y()))};
    if (TImageListItem* icons = images_.Find(Img("FlowingToolIcons")))
        if (kind_ >= toMagicKey && kind_ <= toAerosol) icons->Draw(at.X, at.Y, kind_ - 1);
    if (OnPosUpdate) OnPosUpdate(*this, at);
    // flying_ is tested again because OnPosUpdate may have called Stop, which has already credited
    // the tool.
    if (arrived && flying_) arrive();
}
