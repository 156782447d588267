// bosssheet <sheets folder>: the "Bosses" review sheets. Each boss is drawn by its own game
// component, on its island's background, in the poses a fight shows: walking left and right,
// preparing, absorbing in its aura with the stream of time arriving, leaning back under hits,
// and knocked out under its stars while the fireworks go off. Written in colour, in grey, and with the areas where fruits
// and the spray hit outlined, so the silhouettes can be checked against them.
#include "ArtCatalog.h"
#include "ArtWriter.h"
#include "Paint.h"
#include "bosses/AbsorbedEnergyClass.h"
#include "bosses/BirdBossClass.h"
#include "bosses/FishBossClass.h"
#include "bosses/KOStarsClass.h"
#include "bosses/KongBossClass.h"
#include "bosses/LionBossClass.h"
#include "bosses/LizardBossClass.h"
#include "bosses/MonsterAuraClass.h"
#include "decor/ConfettiFireworksClass.h"
#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/ImageFile.h"
#include "platform/RenderDevice.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each cell is a 400 × 330 crop of the 800 × 600 screen. The boss sits 80 from the crop's left
// edge and, where the screen allows, 150 from its top.
constexpr int kCellWidth = 400;
constexpr int kCellHeight = 330;
constexpr int kCellLeftOfBoss = 80;
constexpr int kCellAboveBoss = 150;
constexpr int kBossX = 300;   // where every pose is shown, so the crop stays on the screen
constexpr int kMargin = 14;
constexpr int kLabelHeight = 24;

// The order of kPoses sets the order of the columns on every sheet.
enum class TPose { WalkingLeft, WalkingRight, Preparing, Absorbing, Hit, KnockedOut };
constexpr TPose kPoses[] = {TPose::WalkingLeft, TPose::WalkingRight, TPose::Preparing,
                            TPose::Absorbing,   TPose::Hit,          TPose::KnockedOut};

const char* poseName(TPose pose)
{
    switch (pose) {
    case TPose::WalkingLeft: return "walking left";
    case TPose::WalkingRight: return "walking right";
    case TPose::Preparing: return "preparing";
    case TPose::Absorbing: return "absorbing";
    case TPose::Hit: return "hit";
    case TPose::KnockedOut: return "knocked out";
    }
    return "";
}

// Each fight gets a new boss of the given kind, drawing from the shared image list.
std::unique_ptr<TBossMonster> makeBoss(TMonsterKind kind, TOmegaImageList& images)
{
    switch (kind) {
    case mkBird: return std::make_unique<TBirdBoss>(images);
    case mkLizard: return std::make_unique<TLizardBoss>(images);
    case mkKong: return std::make_unique<TKongBoss>(images);
    case mkFish: return std::make_unique<TFishBoss>(images);
    case mkLion: return std::make_unique<TLionBoss>(images);
    }
    throw std::invalid_argument("no such boss");
}

const char* bossName(TMonsterKind kind)
{
    static const char* const names[] = {"Bird", "Lizard", "Kong", "Fish", "Lion"};
    // Indexes by the kind's numeric value, so these names must follow the order of the kinds'
    // values.
    return names[kind];
}

// The game's drawing stack, headless, with the images painted straight from the catalogue.
struct TStage {
    // A headless 800 × 600 device is the screen that drawCell crops from. Every catalogue image is
    // painted at scale 1 and added under its own name and tile size.
    explicit TStage(const TArtCatalog& catalog)
        : Device(TRenderDevice::CreateHeadless(800, 600)), Screen(*Device), Images(Screen)
    {
        for (const TArtImage& art : catalog.Images())
            Images.Add(art.Name, DecodeImage(RenderArtFile(art, 1), art.Name), art.TileWidth, art.TileHeight);
    }
    std::unique_ptr<TRenderDevice> Device;
    TOmegaScreen Screen;
    TOmegaImageList Images;
};

// One boss with what the controller puts around it: the aura where it absorbs, the stream
// from a point above right of it, the stars where it lies.
struct TFight {
    TFight(TStage& stage, TMonsterKind kind)
        : Boss(makeBoss(kind, stage.Images)), Aura(stage.Images), Energy(stage.Images), Stars(stage.Images),
          Fireworks(stage.Images)
    {
        Boss->Visible = true;
        // These callbacks stand in for the game's controller: the aura starts at the layout's
        // offset from the boss and stops with the absorbing. Because they capture this, a TFight
        // must stay where it was constructed.
        Boss->OnStartAbsorbing = [this](TBossMonster& boss) {
            const TPoint at = boss.Position();
            Aura.Left = at.X + boss.Layout().AuraOffset.X;
            Aura.Top = at.Y + boss.Layout().AuraOffset.Y;
            Aura.Start();
        };
        Boss->OnFinishAbsorbing = [this](TBossMonster&) { Aura.Stop(); };
        Aura.OnAuraPeak = [this](TMonsterAura&) {
            const TPoint at = Boss->Position();
            // The stream runs from a fixed point above and to the right of the boss to a point
            // just above its position.
            Energy.SetSource(TPoint{at.X + 290, at.Y - 140});
            Energy.SetTarget(TPoint{at.X + 180, at.Y - 10});
            Energy.EnergyColor = ecYellow;
            Energy.Start();
        };
        Boss->OnDeadGrounded = [this](TBossMonster& boss) {
            const TPoint at = boss.Position();
            Stars.Left = at.X + boss.Layout().KOStarsOffset.X;
            Stars.Top = at.Y + boss.Layout().KOStarsOffset.Y;
            Stars.DisappearMoveStep = boss.DisappearMoveStep;
            Stars.Start(0);
            // Fireworks are fired together with the stars as soon as the knocked-out boss lands.
            Fireworks.Fire(800, 550, true);
        };
    }
    void Update(int updates = 1)
    {
        // On each tick the boss is updated first, so any effect its callbacks start on that tick
        // is updated on the same tick.
        for (int i = 0; i < updates; ++i) {
            Boss->Update();
            Aura.Update();
            Energy.Update();
            Stars.Update();
            Fireworks.Update();
        }
    }
    std::unique_ptr<TBossMonster> Boss;
    TMonsterAura Aura;
    TAbsorbedEnergy Energy;
    TKOStars Stars;
    TConfettiFireworks Fireworks;
};

// Brings the fight into the pose with the boss near kBossX, through the component's own API.
void strikePose(TFight& fight, TPose pose)
{
    TBossMonster& boss = *fight.Boss;
    fight.Aura.Reset();
    fight.Energy.Reset();
    fight.Stars.Reset();
    fight.Fireworks.Reset();
    // The number of updates the walk-in takes is worked out from the right limit before Reset and
    // used as an update count. A MaxRightPos of 700 would give 400 updates.
    const int walkIn = boss.MaxRightPos - kBossX;
    boss.Reset();
    boss.SetActive(false);
    switch (pose) {
    case TPose::WalkingLeft: fight.Update(walkIn); break;
    case TPose::WalkingRight:
        // Lowering the left limit to 40 before kBossX, then running through the whole span plus 40
        // updates, brings the boss back rightward near kBossX. The change stays on this boss, but
        // main uses a fresh fight for each pose.
        boss.MaxLeftPos = kBossX - 40;
        boss.Reset();
        boss.SetActive(false);
        fight.Update(boss.MaxRightPos - boss.MaxLeftPos + 40);
        break;
    case TPose::Preparing:
    case TPose::Absorbing:
        // With the random script returning 0, the absorb attempt comes right after this reference
        // time, when the walk-in is done. Preparing is taken 60 updates later and absorbing 140
        // updates later.
        boss.RefTimeForAbsorbAttempt = walkIn * FrameTime;
        boss.Reset();
        boss.SetActive(true);
        fight.Update(walkIn + (pose == TPose::Preparing ? 60 : 100 + 40));
        break;
    case TPose::Hit:
        fight.Update(walkIn);
        // Three hits in a row put the boss into its hit pose without knocking it out.
        for (int hit = 0; hit < 3; ++hit) boss.HitCheck(0, 0, 1);
        break;
    case TPose::KnockedOut:
        fight.Update(walkIn);
        // With Energy set to 1, the single HitCheck after the second walk-in knocks the boss out.
        // The 150 updates after it let the boss land and the stars and fireworks get going.
        boss.Energy = 1;
        boss.Reset();
        fight.Update(walkIn);
        boss.HitCheck(0, 0, 1);
        fight.Update(150);
        break;
    }
}

struct TCell {
    std::vector<std::uint32_t> Pixels;   // cairo's ARGB, opaque
    TPoint Boss;                          // the boss's position within the cell
    TPose Pose = TPose::WalkingLeft;
    bool WalkingRight = false;
};

TCell drawCell(TStage& stage, TFight& fight, TPose pose, int island)
{
    strikePose(fight, pose);
    stage.Screen.Clear(0, 0, 0, 255);
    stage.Screen.BeginScene();
    // A missing background is skipped, and the cell then keeps the black clear colour.
    if (TImageListItem* background = stage.Images.Find("GameBG" + std::to_string(island))) background->Draw(0, 0, 0);
    fight.Boss->Draw();
    fight.Aura.Draw();
    fight.Stars.Draw();
    fight.Energy.Draw();
    fight.Fireworks.Draw();
    stage.Screen.EndScene();

    TCell cell;
    cell.Pose = pose;
    cell.WalkingRight = fight.Boss->WalkingRight();
    const TPoint at = fight.Boss->Position();
    // The top edge is capped at 270 (600 - 330), so a boss low on the screen still gets a full
    // crop. cell.Boss then records the boss's position inside the crop.
    const int left = at.X - kCellLeftOfBoss, top = std::min(at.Y - kCellAboveBoss, 600 - kCellHeight);
    cell.Boss = TPoint{at.X - left, at.Y - top};
    cell.Pixels.resize(static_cast<std::size_t>(kCellWidth) * kCellHeight);
    for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
            const TRgba p = stage.Device->ReadPixel(left + x, top + y);
            // Pixels are packed as 0xFFRRGGBB, which is the layout of cairo's RGB24 format in a
            // 32-bit word.
            cell.Pixels[static_cast<std::size_t>(y) * kCellWidth + x] =
                0xFF000000u | (std::uint32_t(p.R) << 16) | (std::uint32_t(p.G) << 8) | p.B;
        }
    return cell;
}

void label(cairo_t* cr, double x, double y, const std::string& text, double size, TRgb colour)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColor(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void outlineBox(cairo_t* cr, double x0, double y0, double x1, double y1, TRgb colour, double dash)
{
    // The half-pixel offset puts the box's edges on pixel centres.
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, x1 - x0, y1 - y0);
    SetColor(cr, colour, 0.95);
    cairo_set_line_width(cr, 1.5);
    const double dashes[] = {dash, dash};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_stroke(cr);
    // Turning the dash off again keeps it from carrying over to later strokes on this context.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The fruit area as the boss's own extent (a fruit's left edge may reach A further left), and
// the band the spray's left edge must start in, top to bottom.
void drawHitAreas(cairo_t* cr, const TCell& cell, const TBossLayout& layout, double x, double y)
{
    // Knocked-out cells get no outlines at all.
    if (cell.Pose == TPose::KnockedOut) return;
    const TBossFruitArea& f = layout.FruitArea;
    const TBossAerosolArea& a = layout.AerosolArea;
    const double bx = x + cell.Boss.X, by = y + cell.Boss.Y;
    // Preparing and absorbing are drawn facing front, so they use the front bounds. Walking and
    // hit cells use the left or right bounds, depending on the way the boss faces.
    const bool front = cell.Pose == TPose::Preparing || cell.Pose == TPose::Absorbing;
    const int low = front ? f.F1 : cell.WalkingRight ? f.R1 : f.L1;
    const int high = front ? f.F2 : cell.WalkingRight ? f.R2 : f.L2;
    const int top = front ? f.E : f.D;
    const int bottom = front ? a.V : a.B0;
    outlineBox(cr, bx + low, by + top, bx + high, by + bottom, Hex(0xff8a1a), 6);
    if (cell.Pose == TPose::Absorbing) return;   // the spray passes an absorbing boss
    const int sprayLow = front ? a.S1 : cell.WalkingRight ? a.W3 : a.W1;
    const int sprayHigh = front ? a.S2 : cell.WalkingRight ? a.W4 : a.W2;
    const int sprayTop = front ? a.U : a.T0;
    outlineBox(cr, bx + sprayLow, by + sprayTop, bx + sprayHigh, by + bottom, Hex(0x38e4ff), 3);
    cairo_new_path(cr);
    // A magenta dot marks the boss's position, the point all the offsets above are measured from.
    cairo_arc(cr, bx, by, 3, 0, 2 * M_PI);
    SetColor(cr, Hex(0xff3df0));
    cairo_fill(cr);
}

enum class TSheetKind { Colour, Grey, HitAreas };

void writeSheet(const std::vector<std::vector<TCell>>& rows, const std::vector<const TBossLayout*>& layouts,
                TSheetKind kind, const std::string& path)
{
    const int columns = static_cast<int>(std::size(kPoses));
    // With 6 columns and 5 rows, the sheet is 14 + 6 × 414 = 2498 wide and 40 + 5 × 368 = 1880
    // tall.
    const int width = kMargin + columns * (kCellWidth + kMargin);
    const int height = 40 + static_cast<int>(rows.size()) * (kCellHeight + kLabelHeight + kMargin);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    SetColor(cr, Hex(0x3b4350));
    cairo_paint(cr);
    const char* title = kind == TSheetKind::Grey ? "Bosses  (grey)"
                        : kind == TSheetKind::HitAreas
                            ? "Bosses  (orange: where fruits hit; cyan: where the spray's left edge hits, top to bottom)"
                            : "Bosses";
    label(cr, kMargin, 26, title, 18, Hex(0xffe08a));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const TCell& cell = rows[row][static_cast<std::size_t>(column)];
            const double x = kMargin + column * (kCellWidth + kMargin);
            const double y = 40 + static_cast<double>(row) * (kCellHeight + kLabelHeight + kMargin);
            label(cr, x, y + 16, std::string(bossName(layouts[row]->Kind)) + ", " + poseName(cell.Pose), 14,
                  Hex(0xffffff));
            // The grey conversion works on a copy, so the cell's colours are still there for the
            // other sheets.
            std::vector<std::uint32_t> pixels = cell.Pixels;
            if (kind == TSheetKind::Grey)
                for (std::uint32_t& p : pixels) {
                    // Integer luma with weights 299, 587 and 114 out of 1000. Pure red (255, 0, 0)
                    // becomes 76.
                    const std::uint32_t luma = (((p >> 16) & 0xFF) * 299 + ((p >> 8) & 0xFF) * 587 + (p & 0xFF) * 114) / 1000;
                    p = 0xFF000000u | (luma << 16) | (luma << 8) | luma;
                }
            // The stride of 4 bytes per pixel matches RGB24. The temporary surface is destroyed
            // before the copy goes out of scope.
            cairo_surface_t* picture = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, kCellWidth, kCellHeight,
                kCellWidth * 4);
            cairo_set_source_surface(cr, picture, x, y + kLabelHeight);
            cairo_paint(cr);
            cairo_surface_destroy(picture);
            if (kind == TSheetKind::HitAreas) drawHitAreas(cr, cell, *layouts[row], x, y + kLabelHeight);
        }
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    // The surface is destroyed before a write failure is reported as an exception.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bosssheet <sheets folder>\n");
        // A wrong argument count exits with 2. Any exception later on exits with 1.
        return 2;
    }
    try {
        std::string folder = argv[1];
        // A trailing slash is added so that the file names below can be joined straight onto the
        // folder.
        if (folder.back() != '/') folder += '/';
        std::filesystem::create_directories(folder);
        TArtCatalog catalog;
        RegisterBossArt(catalog);
        RegisterBackgroundArt(catalog);
        RegisterCelebrationArt(catalog);
        TStage stage(catalog);
        // Both generators are seeded with fixed values, so every run draws the same sheets.
        LooksRandomSeed(5);
        RandomSeed(5);

        std::vector<std::vector<TCell>> rows;
        std::vector<const TBossLayout*> layouts;
        // No dice in the poses: every attempt comes after the level's pause exactly.
        SetRandomScript([](int) { return 0; });
        for (const TMonsterKind kind : {mkBird, mkLizard, mkKong, mkFish, mkLion}) {
            std::vector<TCell> row;
            for (const TPose pose : kPoses) {
                // Each pose gets a new fight, so no state or changed limits carry over from one
                // pose to the next.
                TFight fight(stage, kind);
                if (row.empty()) layouts.push_back(&fight.Boss->Layout());
                // The island number is the kind's value plus one, which selects its background.
                row.push_back(drawCell(stage, fight, pose, kind + 1));
            }
            rows.push_back(std::move(row));
        }
        // The script is removed once all the poses are drawn.
        SetRandomScript(nullptr);
        writeSheet(rows, layouts, TSheetKind::Colour, folder + "Bosses.png");
        writeSheet(rows, layouts, TSheetKind::Grey, folder + "Bosses_Grey.png");
        writeSheet(rows, layouts, TSheetKind::HitAreas, folder + "Bosses_HitAreas.png");
        std::printf("bosssheet: 3 review sheets written to %s\n", folder.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bosssheet: %s\n", error.what());
        return 1;
    }
    return 0;
}
