// A review page of the trophy room and the two announcements as the game's own components
// draw them with the generated images: the room empty; with some trophies and the shine;
// with every trophy and one under the pointer (glow and tooltip), twice; the trophy
// announcement and the new-object window over a level; the twenty-one trophy tiles in colour
// and in grey (silhouettes and values must tell them apart without colour), and the grey cup
// glowing as the pointer brings it up. Nine 800 x 600 frames on one page.
//   trophy_room_sheet DATA_DIR OUTPUT.png
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "decor/TrophiesShineClass.h"
#include "engine/GameRandom.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/LoadedImageListClass.h"
#include "progression/IncentiveAnnouncerClass.h"
#include "progression/TrophiesClass.h"
#include "progression/TrophyAnnouncerClass.h"
#include "progression/TrophyLayout.h"
#include "progression/TrophyToolTipClass.h"
#include "support/Headless.h"
#include "ui/ScreenDarkenerClass.h"

#include <array>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <string>

namespace {

constexpr int kScreenW = 800, kScreenH = 600;

class TSheet {
public:
    TSheet(int columns, int rows)
        : columns_(columns)
    {
        page_.Width = columns * kScreenW;
        page_.Height = rows * kScreenH;
        page_.Rgba.assign(static_cast<std::size_t>(page_.Width) * page_.Height * 4, 0);
    }
    // Grey keeps only the brightness of each pixel.
    void Take(THeadless& h, int slot, bool grey = false)
    {
        const int ox = (slot % columns_) * kScreenW, oy = (slot / columns_) * kScreenH;
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x) {
                TRgba c = h.Pixel(x, y);
                if (grey) {
                    const auto luma = static_cast<std::uint8_t>((299 * c.R + 587 * c.G + 114 * c.B) / 1000);
                    c = TRgba{luma, luma, luma, 255};
                }
                std::uint8_t* out = &page_.Rgba[(static_cast<std::size_t>(oy + y) * page_.Width + ox + x) * 4];
                out[0] = c.R;
                out[1] = c.G;
                out[2] = c.B;
                out[3] = 255;
            }
    }
    void Write(const std::string& path) const
    {
        const std::vector<std::uint8_t> bytes = EncodePng(page_);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

private:
    int columns_;
    TPixels page_;
};

int run(const std::string& dataDir, const std::string& output)
{
    THeadless h;
    TSpriteTileCount tiles;
    TLoadedImageList loaded;
    TImageLoader loader(h.Images, tiles, loaded, dataDir, dataDir);
    loader.LoadFolderJpegsAndPngs(igMain);
    loader.LoadGroup(igTrophy);
    LooksRandomSeed(5);

    TGlobalGameText text(h.Images);
    text.LoadSizes();
    TTrophies cabinet(h.Images);
    TTrophyToolTip tooltip(h.Images, text);
    TTrophiesShine shine(h.Images);
    cabinet.LoadSizes();
    tooltip.LoadSizes();
    shine.LoadSizes();
    cabinet.SetOrigin(kTrophyPanelX, kTrophyPanelY);
    cabinet.OnSelectionChange = [&](TTrophies& sender, int trophyIdx) {
        tooltip.Show(sender.TrophyCenter(trophyIdx), trophyIdx);
    };
    shine.OnNewPosAndSizeRequest = [&](TTrophiesShine&, TPoint& pos, float& size) { cabinet.ShineSpot(pos, size); };

    const auto room = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.BeginFrame(24, 10, 14);
            if (TImageListItem* bg = h.Images.Find("TrophyBG")) bg->Draw(kTrophyPanelX, kTrophyPanelY, 0);
            cabinet.Frame();
            shine.Frame();
            tooltip.Frame();
            h.Screen.EndScene();
        }
    };
    TSheet sheet(3, 3);

    std::array<bool, 20> earned{};
    cabinet.SetEarned(earned);
    room(2);
    sheet.Take(h, 0);

    for (int kind : {1, 3, 8, 9, 11, 13, 15, 16, 19, 20}) earned[static_cast<std::size_t>(kind - 1)] = true;
    cabinet.SetEarned(earned);
    shine.Start();
    room(60);
    sheet.Take(h, 1);

    earned.fill(true);
    cabinet.SetEarned(earned);
    const TPoint five = cabinet.TrophyCenter(5);
    cabinet.MouseMove(five.X, five.Y);
    room(12);
    sheet.Take(h, 2);
    const TPoint fourteen = cabinet.TrophyCenter(14);
    cabinet.MouseMove(fourteen.X, fourteen.Y);
    room(30);
    sheet.Take(h, 3);

    TScreenDarkener darkener(h.Images);
    darkener.DarkenAtOnce();
    const auto overLevel = [&](const std::function<void()>& frame) {
        for (int i = 0; i < 20; ++i) {
            h.BeginFrame();
            loader.DrawLateImage("GameBG1", 0, 0);
            darkener.Draw();
            frame();
            h.Screen.EndScene();
        }
    };
    TTrophyAnnouncer trophyWindow(h.Images, text, TPlaySound());
    trophyWindow.LoadSizes();
    trophyWindow.Show(tk500Fruits);
    overLevel([&] { trophyWindow.Frame(); });
    sheet.Take(h, 4);

    TIncentiveAnnouncer incentiveWindow(h.Images, text, TPlaySound());
    incentiveWindow.LoadSizes();
    incentiveWindow.Show(8);
    overLevel([&] { incentiveWindow.Frame(); });
    sheet.Take(h, 5);

    // The tiles on the wall's colour, seven to a row as in the image.
    TImageListItem* trophyTiles = h.Images.Find("Trophies");
    const auto allTiles = [&] {
        h.BeginFrame(120, 28, 40);
        for (int tile = 0; tile < 21 && trophyTiles; ++tile)
            trophyTiles->Draw((tile % 7) * 112, 60 + (tile / 7) * 160, tile);
        h.Screen.EndScene();
    };
    allTiles();
    sheet.Take(h, 6);
    sheet.Take(h, 7, true);

    // The grey cup as the highlight rises in five steps of 25, drawn added as the cabinet does.
    h.BeginFrame(120, 28, 40);
    for (int step = 0; step < 5; ++step) {
        const int x = 20 + step * 150, y = 236;
        h.Images.DrawSmooth("Trophies", x, y, 0, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 20);
        h.Images.DrawSmoothBlend("Trophies", x, y, 0, 0.5f, 0.5f, 1, 1, 255, 255, 0, step * 25, 20, 2);
    }
    h.Screen.EndScene();
    sheet.Take(h, 8);

    sheet.Write(output);
    std::printf("trophy_room_sheet: %s\n", output.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: trophy_room_sheet DATA_DIR OUTPUT.png\n");
        return 2;
    }
    try {
        return run(std::string(argv[1]) + "/", argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trophy_room_sheet: %s\n", e.what());
        return 1;
    }
}
