/*
 * Forwards frame, clear and clip calls to the render device. It applies the screen-wide tint, the
 * persisting blend mode and the smoothing choice to each quad and counts sprites per scene. It
 * also keeps the attached image lists so ResetDevice can ask each to recreate its textures.
 */
#include "OmegaScreen.h"

#include "OmegaImageList.h"

#include <algorithm>

namespace {

std::uint32_t tinted(std::uint32_t argb, std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    // Each channel is multiplied by its tint and divided by 256 in integers; channel 200 with tint
    // 128 becomes 100.
    const std::uint32_t a = ((argb >> 24) & 0xFF) * alpha / 256;
    const std::uint32_t r = ((argb >> 16) & 0xFF) * red / 256;
    const std::uint32_t g = ((argb >> 8) & 0xFF) * green / 256;
    const std::uint32_t b = (argb & 0xFF) * blue / 256;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

TOmegaScreen::TOmegaScreen(TRenderDevice& device)
    : device_(device)
{
}

void TOmegaScreen::Clear(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    device_.Clear(red, green, blue, alpha);
}

void TOmegaScreen::BeginScene()
{
    // Each scene starts with a zero count and no clip left over from the previous frame.
    spritesDrawn_ = 0;
    device_.ClearClip();
}

void TOmegaScreen::EndScene()
{
    device_.Present();
}

void TOmegaScreen::ResetDevice()
{
    for (TOmegaImageList* list : imageLists_) list->RecreateTextures();
}

void TOmegaScreen::DrawQuad(TDeviceTexture& texture, TQuadVertex (&corners)[4], int blendMode, bool texelExact)
{
    // -1 keeps the mode in force; anything outside the known modes draws normally.
    if (blendMode != -1) blendMode_ = (blendMode >= 0 && blendMode <= 13) ? blendMode : 0;
    for (TQuadVertex& corner : corners) corner.Color = tinted(corner.Color, Red, Green, Blue, Alpha);
    // The device smooths only when smoothing is on and the quad is not texel-exact.
    device_.DrawQuad(texture, corners, blendMode_, smooth_ && !texelExact);
    ++spritesDrawn_;
}

void TOmegaScreen::SetClip(int x, int y, int width, int height)
{
    device_.SetClip(x, y, width, height);
}

void TOmegaScreen::ClearClip()
{
    device_.ClearClip();
}

void TOmegaScreen::AttachImageList(TOmegaImageList* list)
{
    imageLists_.push_back(list);
}

void TOmegaScreen::DetachImageList(TOmegaImageList* list)
{
    // Erase-remove drops every entry for that list.
    imageLists_.erase(std::remove(imageLists_.begin(), imageLists_.end(), list), imageLists_.end());
}
