// levelsheet <Levels folder> <sheets folder>: review sheets of the compiled levels, read
// back through the game's reader. One page per island ("Levels_Island<n>.png") with every
// board large enough to judge its shape, and one page of all levels ("Levels_All.png").
// Each board carries its id, objective, time and what the level adds (kind, colours,
// specials, enemies).
#include "LevelRules.h"
#include "LevelTokens.h"

#include "BoardPaint.h"
#include "FruitPaint.h"
#include "Paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The slot comes from the loop in main; Data is filled by ReadLevel.
struct TSheetLevel {
    TLevelSlot Slot;
    TLevelData Data;
};

// Indexed by island - 1.
const TRgb kIslandSea[kIslandCount] = {Hex(0x1d5f74), Hex(0x4b3f78), Hex(0x2c5a2e), Hex(0x6a3557), Hex(0x33306b)};

// Sets face, weight, size and colour on the context and draws with (x, y) as the text's baseline
// origin. The font stays selected after the call.
void text(cairo_t* cr, double x, double y, const std::string& line, double size, TRgb colour, bool bold = false)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    SetColor(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, line.c_str());
}

// x_advance is how far the pen moves, which is what places the next icon or word.
double textWidth(cairo_t* cr, const std::string& line)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    return extents.x_advance;
}

// Eight spokes 45° apart, then two octagonal rings at 35% and 70% of r. i runs to 8 so each ring
// closes back at angle 0.
void paintWeb(cairo_t* cr, double cx, double cy, double r)
{
    SetColor(cr, Hex(0xffffff), 0.85);
    cairo_set_line_width(cr, std::max(0.6, r / 12));
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(i * M_PI / 4), cy + r * std::sin(i * M_PI / 4));
    }
    cairo_stroke(cr);
    for (double ring : {0.35, 0.7}) {
        for (int i = 0; i <= 8; ++i) {
            const double a = i * M_PI / 4;
            const double x = cx + r * ring * std::cos(a), y = cy + r * ring * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
}

void paintBomb(cairo_t* cr, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillLit(cr, cx, cy, r, Hex(0x2a2a30));
    // Clears any path left over before the fuse dot is drawn above and to the right of the body.
    cairo_new_path(cr);
    SetColor(cr, Hex(0xffb020));
    cairo_arc(cr, cx + r * 0.8, cy - r * 0.9, r * 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
}

// One tile at (x, y), `cell` pixels square, painted with the game's own locker painters.
void paintTile(cairo_t* cr, const TTileObject& tile, double x, double y, double cell)
{
    // Unused tiles draw nothing, so the darker backing shows through.
    if (tile.Kind == okUnused) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Maps the game's 46-pixel cell, whose corner is at (kCellLeft, kCellTop), onto a cell-pixel
    // square at (x, y); cell 24 scales by 24/46 ≈ 0.52. save/restore keeps this transform off the
    // ring, bomb and web drawn afterwards in page coordinates.
    cairo_scale(cr, cell / 46, cell / 46);
    cairo_translate(cr, -kCellLeft, -kCellTop);
    // An open fruit shows only the locker's floor; a locker gets its frame and then its doors.
    if (tile.Kind == okFruit) {
        PaintLockerFloor(cr, tile.LockerStyle);
    } else {
        PaintLockerFrame(cr, tile.LockerStyle);
        PaintLockerDoors(cr, tile.LockerStyle);
    }
    cairo_restore(cr);
    const double cx = x + cell / 2, cy = y + cell / 2;
    if (tile.Kind == okFruit) {
        // Its colour is dealt at level start: a pale ring says "some fruit".
        cairo_arc(cr, cx, cy, cell * 0.28, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.55);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x404040), 0.6);
        cairo_set_line_width(cr, std::max(0.8, cell / 20));
        cairo_stroke(cr);
    }
    // The bomb is drawn before the web, so the web lies over it.
    if (tile.FruitBomb) paintBomb(cr, cx, cy, cell * 0.22);
    if (tile.Web) paintWeb(cr, cx, cy, cell * 0.48);
}

void paintBoard(cairo_t* cr, const TLevelData& data, double left, double top, double cell, TRgb sea)
{
    // The backing extends 4 px beyond the board on each side.
    RoundedRectPath(cr, left - 4, top - 4, cell * kBoardSize + 8, cell * kBoardSize + 8, 6);
    SetColor(cr, Darker(sea, 0.35));
    cairo_fill(cr);
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x)
            paintTile(cr, data.Board.At(x, y), left + (x - 1) * cell, top + (y - 1) * cell, cell);
    // The frames to clear, gold as in play.
    cairo_set_line_width(cr, std::max(1.5, cell / 9));
    SetColor(cr, Hex(0xffd23a));
    for (int y = 1; y <= kBoardSize; ++y)
        for (int x = 1; x <= kBoardSize; ++x)
            if (data.LockerFrames.At(x, y))
                cairo_rectangle(cr, left + (x - 1) * cell + 1.5, top + (y - 1) * cell + 1.5, cell - 3, cell - 3);
    cairo_stroke(cr);
}

std::string objectiveText(const TLevelData& d)
{
    switch (d.Objective) {
    case goTargetFruits: return "fill the tube: " + std::to_string(d.FruitCountTarget) + " fruits";
    // Only the word is returned; paintLabel follows it with fruit icons and counts.
    case goCollectFruits: return "collect:";
    case goBeatMonster: return "boss: energy " + std::to_string(d.Monster.Energy) + ", drains " +
                               std::to_string(d.Monster.OneAbsorbedTime) + " s";
    case goFindFlowers: return "find " + std::to_string(d.FlowerSlots) + " flowers (every " + std::to_string(d.FlowerMin) +
                               "-" + std::to_string(d.FlowerMax) + " checks)";
    case goClearTiles: return "clear " + std::to_string(d.LockerFrames.Count()) + " frames";
    case goSpiderHunt: return "hunt " + std::to_string(d.TargetSpidersToHunt) + " spiders (" +
                              std::to_string(d.MaxSpiders) + " at once)";
    default: return std::string(ObjectiveName(d.Objective));
    }
}

std::string extrasText(const TLevelData& d)
{
    std::string extras;
    // Joins the parts with ", ". For example, spiders then a bomb give "spiders 2/15, bomb 1:40".
    const auto add = [&](const std::string& part) { extras += (extras.empty() ? "" : ", ") + part; };
    // Enemies show Max/interval whenever the interval is above 0. Specials appear only when both
    // their one-in-N value and their Max are above 0.
    if (d.SpiderFruitsInterval > 0) add("spiders " + std::to_string(d.MaxSpiders) + "/" + std::to_string(d.SpiderFruitsInterval));
    if (d.WormFruitsInterval > 0) add("worms " + std::to_string(d.MaxWorms) + "/" + std::to_string(d.WormFruitsInterval));
    if (d.UniFruitProb > 0 && d.MaxUniFruits > 0) add("uni 1:" + std::to_string(d.UniFruitProb));
    if (d.BlasterProb > 0 && d.MaxBlasters > 0) add("blaster 1:" + std::to_string(d.BlasterProb));
    if (d.FruitBombProb > 0 && d.MaxFruitBombs > 0) add("bomb 1:" + std::to_string(d.FruitBombProb));
    if (d.HammerProb > 0 && d.MaxHammers > 0) add("hammer 1:" + std::to_string(d.HammerProb));
    return extras.empty() ? "no specials, no enemies" : extras;
}

// The label above a board: id, time, colours and kind; the objective (with fruit icons for
// collect targets); what else the level holds.
void paintLabel(cairo_t* cr, const TSheetLevel& level, double left, double top, double width, bool small)
{
    const TLevelData& d = level.Data;
    // Overview boards (small) use 11/9-point text; island sheets use 15/11.5.
    const double big = small ? 11 : 15, normal = small ? 9 : 11.5;
    char id[32];
    std::snprintf(id, sizeof id, "%d-%02d", level.Slot.Island, level.Slot.Level);
    text(cr, left, top + big, id, big, Hex(0xffffff), true);
    std::string head = std::to_string(d.Time) + " s  " + std::to_string(d.FruitKinds) + " colours";
    if (d.LevelKind == lkAction) head += "  ACTION";
    if (d.LevelKind == lkChallenge) head += "  CHALLENGE";
    // The head sits to the right of the id and turns gold for action and challenge levels.
    text(cr, left + (small ? 34 : 48), top + big, head, normal, d.LevelKind == lkNormal ? Hex(0xd7e6f0) : Hex(0xffd23a), true);

    // Baseline of the objective line, one normal line plus 5 px below the id.
    const double line2 = top + big + normal + 5;
    const std::string objective = objectiveText(d);
    text(cr, left, line2, objective, normal, Hex(0xffffff));
    if (d.Objective == goCollectFruits) {
        // textWidth measures with the current font, so it is set to the face and size the
        // objective was drawn with.
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, normal);
        // The icons start 4 px after the objective. Each icon is followed by its count and a 6 px
        // gap, and colour c takes targets[c - 1]. Targets of 0 or less are skipped.
        double x = left + textWidth(cr, objective) + 4;
        const int targets[6] = {d.TargetBananas, d.TargetStrawberries, d.TargetApples, d.TargetGrapes, d.TargetOranges, d.TargetPlums};
        for (int colour = 1; colour <= 6; ++colour) {
            if (targets[colour - 1] <= 0) continue;
            PaintFruit(cr, colour, x + normal * 0.7, line2 - normal * 0.35, normal * 1.5, TFruitLook{0, 0, false});
            const std::string count = std::to_string(targets[colour - 1]);
            text(cr, x + normal * 1.5, line2, count, normal, Hex(0xffffff));
            x += normal * 1.5 + textWidth(cr, count) + 6;
        }
    }
    // The extras line appears only on island sheets; overview slots have no room for it.
    if (!small) text(cr, left, line2 + normal + 4, extrasText(d), normal * 0.9, Hex(0xb8c8d4));
    (void)width;
}

// RGB24 has no alpha; the page is filled with the sea colour. The caller owns the returned
// surface, and writePage destroys it after writing.
cairo_surface_t* newPage(int width, int height, TRgb sea)
{
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(page);
    SetColor(cr, sea);
    cairo_paint(cr);
    cairo_destroy(cr);
    return page;
}

void writePage(cairo_surface_t* page, const fs::path& path)
{
    // On success the surface is freed and the written path is reported on stdout.
    if (cairo_surface_write_to_png(page, path.string().c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path.string() + ": cannot be written");
    cairo_surface_destroy(page);
    std::cout << "levelsheet: " << path.string() << "\n";
}

void writeIslandSheet(const std::vector<TSheetLevel>& levels, int island, const fs::path& folder)
{
    // Five boards per row with 24-pixel cells. Each slot is the board width plus a 22 px margin on
    // each side. Vertically a slot holds the 56 px label, the board, the margin and 8 px more.
    constexpr int kColumns = 5, kCell = 24, kMargin = 22, kLabel = 56;
    constexpr int kBoardPx = kCell * kBoardSize;
    constexpr int kSlotWidth = kBoardPx + 2 * kMargin, kSlotHeight = kBoardPx + kLabel + kMargin + 8;
    // Pointers into levels, valid as long as levels is not changed during the call.
    std::vector<const TSheetLevel*> own;
    for (const TSheetLevel& level : levels)
        if (level.Slot.Island == island) own.push_back(&level);
    // Rounds up: 12 levels give 3 rows. An island with no levels read gets 0 rows and a 50 px page
    // carrying only its title.
    const int rows = (static_cast<int>(own.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kSlotWidth + kMargin, height = rows * kSlotHeight + 50;
    cairo_surface_t* page = newPage(width, height, kIslandSea[island - 1]);
    cairo_t* cr = cairo_create(page);
    text(cr, kMargin, 32, "Island " + std::to_string(island) + ": " + std::to_string(own.size()) + " levels", 20, Hex(0xffffff), true);
    for (std::size_t i = 0; i < own.size(); ++i) {
        const double left = kMargin + (i % kColumns) * kSlotWidth;
        // 50 px are left at the top for the title line.
        const double top = 50 + (i / kColumns) * kSlotHeight;
        paintLabel(cr, *own[i], left, top, kBoardPx, false);
        paintBoard(cr, own[i]->Data, left + 4, top + kLabel, kCell, kIslandSea[island - 1]);
    }
    cairo_destroy(cr);
    writePage(page, folder / ("Levels_Island" + std::to_string(island) + ".png"));
}

void writeOverview(const std::vector<TSheetLevel>& levels, const fs::path& folder)
{
    // Ten small boards per row with 13-pixel cells. Each slot has 40 px extra width so the small
    // labels fit.
    constexpr int kColumns = 10, kCell = 13, kMargin = 14, kLabel = 34;
    constexpr int kBoardPx = kCell * kBoardSize;
    constexpr int kSlotWidth = kBoardPx + 2 * kMargin + 40, kSlotHeight = kBoardPx + kLabel + kMargin;
    int rows = 0;
    // Rows are reserved from kIslandLevelCount rather than from the levels read, so slots for
    // absent level files leave empty space. An island with 12 levels takes 2 rows.
    for (int island = 1; island <= kIslandCount; ++island) rows += (kIslandLevelCount[island - 1] + kColumns - 1) / kColumns;
    cairo_surface_t* page = newPage(kColumns * kSlotWidth + kMargin, rows * kSlotHeight + 2 * kMargin, Hex(0x1b2530));
    cairo_t* cr = cairo_create(page);
    int row = 0;
    for (int island = 1; island <= kIslandCount; ++island) {
        int column = 0;
        for (const TSheetLevel& level : levels) {
            if (level.Slot.Island != island) continue;
            const double left = kMargin + column * kSlotWidth, top = kMargin + row * kSlotHeight;
            // Each slot gets a rounded panel in its island's sea colour, so the islands can be
            // told apart on the dark page.
            RoundedRectPath(cr, left - 6, top - 4, kSlotWidth - 8, kSlotHeight - 4, 6);
            SetColor(cr, kIslandSea[island - 1]);
            cairo_fill(cr);
            paintLabel(cr, level, left, top, kBoardPx, true);
            paintBoard(cr, level.Data, left + 4, top + kLabel, kCell, kIslandSea[island - 1]);
            if (++column == kColumns) {
                column = 0;
                ++row;
            }
        }
        // A part-filled row is closed, so each island starts on a new row.
        if (column != 0) ++row;
    }
    cairo_destroy(cr);
    writePage(page, folder / "Levels_All.png");
}

}  // namespace

// Exits with 2 on wrong usage, 1 on any std::exception and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: levelsheet <Levels folder> <sheets folder>\n";
        return 2;
    }
    try {
        std::vector<TSheetLevel> levels;
        for (int island = 1; island <= kIslandCount; ++island)
            for (int level = 1; level <= kIslandLevelCount[island - 1]; ++level) {
                const TLevelSlot slot{island, level};
                const fs::path path = fs::path(argv[1]) / LevelFileNameOf(slot);
                // Absent level files are skipped, so the sheets show only the levels present.
                if (!fs::exists(path)) continue;
                TSheetLevel sheetLevel{slot, {}};
                // Any exception while reading ends the run before any page is written, since the
                // pages are written only after this loop.
                ReadLevel(path.string(), sheetLevel.Data);
                levels.push_back(sheetLevel);
            }
        // The output folder is created first, including any parents it needs.
        fs::create_directories(argv[2]);
        for (int island = 1; island <= kIslandCount; ++island) writeIslandSheet(levels, island, argv[2]);
        writeOverview(levels, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "levelsheet: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
