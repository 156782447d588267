/*
 * Holds the map's islands: where each one sits, which are unlocked, visited and announced, their
 * completion percentages, and which one is hovered and selected. The constructor copies the fixed
 * place table into places_, shifted down by GlobalShiftY, and every hit test and draw uses that
 * copy. MouseMove finds the hovered island and MouseDown turns it into the selection. Frame
 * animates the hover glow, the selection pulse and the label size from that state. Unlocking,
 * hovering and drawing cover all kMapIslandCount islands, while visits, announcements, percentages
 * and the last island cover only the first kMapLevelIslands.
 */
#include "MapIslandsClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <algorithm>

namespace {

// Image, label, the island's and its label's hit rectangles, arrow point.
constexpr TMapIslandPlace kPlaces[kMapIslandCount] = {
    {{152, 407}, {300, 546}, {168, 417, 334, 567}, {317, 555, 391, 588}, {266, 394}},
    {{55, 262}, {83, 402}, {61, 263, 247, 400}, {82, 401, 159, 444}, {168, 255}},
    {{321, 254}, {345, 342}, {336, 251, 483, 366}, {375, 350, 437, 383}, {413, 234}},
    {{488, 416}, {537, 538}, {497, 425, 659, 547}, {562, 541, 637, 583}, {575, 387}},
    {{558, 173}, {606, 375}, {581, 192, 743, 395}, {621, 384, 698, 416}, {682, 227}},
    {{338, 391}, {354, 459}, {348, 392, 471, 467}, {383, 468, 447, 502}, {401, 343}},
};

// Indexed by island minus one, like kPlaces.
constexpr std::string_view kIslandImages[kMapIslandCount] = {Img("MapIsland1"), Img("MapIsland2"), Img("MapIsland3"),
                                                             Img("MapIsland4"), Img("MapIsland5"), Img("MapIsland6")};

// The name label sits a little up and left of its place.
constexpr int kLabelShiftX = -7, kLabelShiftY = -4;
// The glow climbs 10 per frame up to 50 while hovered and falls 8 per frame otherwise: from 50 it
// fades out in 7 frames (42, 34, 26, 18, 10, 2, 0).
constexpr int kGlowMax = 50, kGlowUp = 10, kGlowDown = 8;
// The selected label grows from 0.83 through 0.875, 0.92 and 0.965 to the 1.0 cap in 4 frames, and
// shrinks back in 6 frames.
constexpr float kLabelMin = 0.83f, kLabelMax = 1.0f, kLabelUp = 0.045f, kLabelDown = 0.03f;

bool validIsland(int island) { return island >= 1 && island <= kMapIslandCount; }
// Only ever called with an island already checked or clamped to its valid range.
std::size_t at(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

TPoint shifted(TPoint p, int shiftY) { return {p.X, p.Y + shiftY}; }
TMapRect shifted(TMapRect r, int shiftY) { return {r.Left, r.Top + shiftY, r.Right, r.Bottom + shiftY}; }

}  // namespace

const TMapIslandPlace& MapIslandPlaceOf(int island)
{
    // Out-of-range islands clamp to the first or last island, and the entry comes from the table,
    // without GlobalShiftY.
    return kPlaces[at(std::clamp(island, 1, kMapIslandCount))];
}

const char* IslandPlayableText(int island)
{
    static const char* const kTexts[kMapLevelIslands] = {"TROPISCHE INSEL SPIELBAR!", "REGENBOGEN INSEL SPIELBAR!",
                                                         "DSCHUNGEL INSEL SPIELBAR!", "BLUMEN INSEL SPIELBAR!",
                                                         "FANTASIA INSEL SPIELBAR!"};
    // Islands beyond kMapLevelIslands have no text and get an empty string.
    return island >= 1 && island <= kMapLevelIslands ? kTexts[at(island)] : "";
}

TMapIslands::TMapIslands(TOmegaImageList& images, int globalShiftY)
    : GlobalShiftY(globalShiftY)
    , images_(images)
{
    for (int island = 1; island <= kMapIslandCount; ++island) {
        const TMapIslandPlace& p = kPlaces[at(island)];
        // Only Y moves. The shift is applied once here, so places_ keeps the value GlobalShiftY
        // had at construction.
        places_[at(island)] = {shifted(p.Image, GlobalShiftY), shifted(p.Label, GlobalShiftY),
                               shifted(p.Land, GlobalShiftY), shifted(p.Sign, GlobalShiftY),
                               shifted(p.Arrow, GlobalShiftY)};
    }
    // Frame clamps the rounded pulse at 0, so negative values draw no selection tint.
    pulse_.SetUp(-80, 80, 6, 4);
}

// ---- Input ----

bool TMapIslands::inside(const TMapRect& rect, int x, int y) const
{
    // Edges count as inside.
    return x >= rect.Left && x <= rect.Right && y >= rect.Top && y <= rect.Bottom;
}

void TMapIslands::MouseMove(int x, int y, int& cursorToShow)
{
    hovered_ = 0;
    // Stops at the first match, so where rectangles overlap the lower-numbered island wins. Locked
    // islands are never hovered.
    for (int island = 1; island <= kMapIslandCount && hovered_ == 0; ++island) {
        const TMapIslandPlace& p = places_[at(island)];
        if (Unlocked(island) && (inside(p.Land, x, y) || inside(p.Sign, x, y))) hovered_ = island;
    }
    // When nothing is hovered, cursorToShow stays as the caller set it.
    if (hovered_ != 0) cursorToShow = crHandPoint;
}

void TMapIslands::MouseDown(int x, int y, int button)
{
    if (button != kMouseLeft) return;
    int ignored = crDefault;
    // Redoes the hit test at the click point, so a click with no prior move still counts. A click
    // off every unlocked island keeps the old selection.
    MouseMove(x, y, ignored);
    if (hovered_ != 0) selected_ = hovered_;
}

void TMapIslands::Select(int island)
{
    if (validIsland(island)) selected_ = island;
}

TPoint TMapIslands::ArrowPoint() const
{
    // With no valid selection the arrow point is -99, -99.
    if (!validIsland(selected_)) return {-99, -99};
    return places_[at(selected_)].Arrow;
}

// ---- Progress ----

bool TMapIslands::Unlocked(int island) const
{
    return validIsland(island) && unlocked_[at(island)];
}

bool TMapIslands::Visited(int island) const
{
    return island >= 1 && island <= kMapLevelIslands && visited_[at(island)];
}

bool TMapIslands::Announced(int island) const
{
    return island >= 1 && island <= kMapLevelIslands && announced_[at(island)];
}

void TMapIslands::UnlockIsland(int island)
{
    if (validIsland(island)) unlocked_[at(island)] = true;
}

void TMapIslands::MarkSelectedVisited()
{
    // Islands beyond kMapLevelIslands are never marked visited or kept as the last island.
    if (selected_ < 1 || selected_ > kMapLevelIslands) return;
    visited_[at(selected_)] = true;
    lastIsland_ = selected_;
}

void TMapIslands::SelectHighestUnlockedNotAbove(int island)
{
    // Example: asked for 4 with islands 1 and 2 unlocked, this selects 2. With none unlocked, the
    // selection stays as it was.
    for (int n = std::min(island, kMapIslandCount); n >= 1; --n)
        if (Unlocked(n)) {
            selected_ = n;
            return;
        }
}

void TMapIslands::LoadLastIsland(int island)
{
    lastIsland_ = std::clamp(island, 1, kMapLevelIslands);
}

void TMapIslands::SetPercentages(const std::array<int, kMapLevelIslands>& percentages)
{
    for (std::size_t i = 0; i < percentages.size(); ++i) percentages_[i] = std::clamp(percentages[i], 0, 100);
}

int TMapIslands::Percentage(int island) const
{
    return island >= 1 && island <= kMapLevelIslands ? percentages_[at(island)] : 0;
}

std::string TMapIslands::NewIslandAnnouncement()
{
    int highest = 0;
    for (int island = 1; island <= kMapLevelIslands; ++island) {
        // Example: if islands 2 and 3 are newly unlocked and unvisited, both are marked announced
        // but only island 3's text is returned, so island 2 never gets its own announcement. Later
        // calls return an empty string until another island unlocks.
        if (!Unlocked(island) || Visited(island) || Announced(island)) continue;
        announced_[at(island)] = true;
        highest = island;
    }
    return highest == 0 ? std::string() : std::string(IslandPlayableText(highest));
}

// ---- Drawing ----

int TMapIslands::GlowAlpha(int island) const
{
    return validIsland(island) ? show_[at(island)].GlowAlpha : 0;
}

float TMapIslands::LabelScale(int island) const
{
    return validIsland(island) ? show_[at(island)].LabelScale : kLabelMin;
}

int TMapIslands::LabelAlpha(int island) const
{
    // A locked label stays faint even when selected.
    if (!Unlocked(island)) return 55;
    return island == hovered_ || island == selected_ ? 255 : 200;
}

void TMapIslands::Frame()
{
    // While hidden nothing advances, so the pulse, glow and label size freeze.
    if (!Visible) return;
    pulse_.Step();
    const int pulse = std::max(0, RoundHalfEven(pulse_.Value));
    const TTileSize names = images_.TileSize(Img("IslandNames"));
    for (int island = 1; island <= kMapIslandCount; ++island) {
        const TMapIslandPlace& p = places_[at(island)];
        TIslandShow& show = show_[at(island)];
        const std::string_view image = kIslandImages[at(island)];
        // A locked island's glow is not updated, and it gets no pulse.
        if (!Unlocked(island)) {
            // Not yet reached: only its outline shows, in black.
            images_.DrawSmooth(image, p.Image.X, p.Image.Y, 0, 0, 0, 1, 1, 0, 0, 0, 255, 0);
        } else {
            show.GlowAlpha = island == hovered_ ? std::min(show.GlowAlpha + kGlowUp, kGlowMax)
                                                : std::max(show.GlowAlpha - kGlowDown, 0);
            images_.DrawSmooth(image, p.Image.X, p.Image.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            if (island == selected_)
                images_.DrawSmoothBlend(image, p.Image.X, p.Image.Y, 0, 0, 0, 1, 1, 255, 255, 0, pulse, 0, 2);
            if (show.GlowAlpha > 0)
                images_.DrawSmoothBlend(image, p.Image.X, p.Image.Y, 0, 0, 0, 1, 1, 255, 255, 0, show.GlowAlpha, 0, 2);
        }
        // Updated for locked islands too, since Select can pick any valid island.
        show.LabelScale = island == selected_ ? std::min(show.LabelScale + kLabelUp, kLabelMax)
                                              : std::max(show.LabelScale - kLabelDown, kLabelMin);
        // Labels are skipped while the names image reports no width; each island's label is tile
        // island - 1 of that image.
        if (names.Width > 0)
            images_.DrawSmooth(Img("IslandNames"), p.Label.X + kLabelShiftX, p.Label.Y + kLabelShiftY, 0, 0.5f, 0.5f,
                               show.LabelScale, show.LabelScale, 255, 255, 255, LabelAlpha(island), island - 1);
    }
}
