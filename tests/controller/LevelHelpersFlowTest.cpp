// The tools, pests, fairy and incentives in the real game, headless: the first island's spider
// and worm levels as the game ships them, the player's clicks on the wall and the board, the
// counts and unlocks kept with the player, pause, and the window that tells a level's new
// object before it.
#include "LevelGame.h"

#include "engine/ImageTable.h"
#include "platform/InputCodes.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kSpiderLevel = 4, kWormLevel = 7;   // the first island's, as shipped
constexpr TRgba kSpiderColour{220, 0, 0, 255};
constexpr TPoint kKeyOnWall{40, 200}, kBroomOnWall{40, 250}, kAerosolOnWall{56, 300};

TPoint centre(TPoint tile)
{
    return TPoint{kBoardLeft + 46 * (tile.X - 1) + 23, kBoardTop + 46 * (tile.Y - 1) + 23};
}

class HelpersFlow : public LevelGame {
public:
    void SetUp() override
    {
        LevelGame::SetUp();
        for (int level : {kSpiderLevel, kWormLevel})
            fs::copy_file(LevelFileName(VERDALUNE_DATA_DIR "/Levels/", 1, level),
                          LevelFileName(installation + "Levels/", 1, level), fs::copy_options::overwrite_existing);
        for (const char* spider : {"SpiderWalking", "SpiderAnchoring", "SpiderMakingWeb", "SpiderHit"})
            AddPicture(installation, spider, kSpiderColour);
    }
    TLevelHelperObjects& Objects() { return form->HelperObjects(); }
    // ANNA with tools of her own: the broom and the key unlocked, two of each.
    static TPlayerRecord ToolOwner()
    {
        TPlayerRecord record = FixturePlayerRecord(rmNo);
        record.MagicKeys = 2;
        record.Brooms = 2;
        record.ToolStage = toMagicKey;
        return record;
    }
    TPoint FirstIdleLocker() const
    {
        const TGameBoard& board = form->Level().Board.Board;
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                if (board.IsLockerAt({x, y}) && !board.IsTileWebbed({x, y}) && board.TileStateAt({x, y}) == kTileIdle)
                    return TPoint{x, y};
        return TPoint{};
    }
    // Fruits land until the level's first pest has come; so many would fill the tube.
    void LandFruitsUntil(const std::function<bool()>& arrived)
    {
        Level().Progress.FruitCountTarget = 10000;
        for (int i = 0; i < 200 && !arrived(); ++i) {
            LandAFruit();
            Frames(5);
        }
        ASSERT_GT(RunUntil(arrived), 0);
    }
    int FirstSpider() const
    {
        const TCrawlingSpiders& spiders = form->HelperObjects().Spiders;
        for (int i = 0; i < TCrawlingSpiders::kRecords; ++i)
            if (spiders.StateOf(i) != TCrawlingSpiders::TState::Free) return i;
        return -1;
    }
};

TEST_F(HelpersFlow, TheFirstIslandsPestsComeInTheirLevelsAndAreDrawnOverTheBoard)
{
    StartOnMenu();
    PlayLevel(kSpiderLevel);
    TLevelHelperObjects& o = Objects();
    // The first island brings its spider every 20 fruits, whatever the file says.
    EXPECT_EQ(o.Spiders.FruitsInterval, 20);
    EXPECT_EQ(o.Worms.WormsPresent(), 0);
    LandFruitsUntil([&] { return o.Spiders.SpidersOnBoard() > 0; });
    Frames(1);
    const int spider = FirstSpider();
    ASSERT_GE(spider, 0);
    const TPoint at = o.Spiders.PosOf(spider);
    const TRgba seen = headless.Pixel(at.X + o.Spiders.SpiderAdjustX + o.Spiders.SpiderWidth / 2,
                                      at.Y + o.Spiders.SpiderAdjustY + o.Spiders.SpiderHeight / 2);
    EXPECT_GT(seen.R, 200);
    EXPECT_LT(seen.G, 30);

    // Next door the worms come, and only they.
    form.reset();
    StartOnMenu();
    PlayLevel(kWormLevel);
    TLevelHelperObjects& w = Objects();
    EXPECT_EQ(w.Worms.FruitsInterval, 20);
    LandFruitsUntil([&] { return w.Worms.WormsPresent() > 0; });
    EXPECT_EQ(w.Spiders.SpidersPresent(), 0);
    // A worm that has come out of its hole walks on: its layer runs with the picture.
    ASSERT_GT(RunUntil([&] { return w.Worms.StateOf(0) == TFruitWorms::TState::Walking; }), 0);
}

TEST_F(HelpersFlow, ToolsTakenFromTheWallOpenALockerAndSweepAWebAndTheCountsGoWithThePlayer)
{
    StartOnMenu(ToolOwner());
    TLevelHelperObjects& o = Objects();
    EXPECT_EQ(o.Key.Count(), 2);
    EXPECT_EQ(o.Broom.Count(), 2);
    PlayLevel(kPlainLevel);
    EXPECT_TRUE(o.Key.Available);
    EXPECT_TRUE(o.Broom.Available);
    EXPECT_FALSE(o.Aerosol.Available);
    TGameBoard& board = Level().Board.Board;

    // The key: taken from its place, it opens the locker clicked.
    const TPoint locker = FirstIdleLocker();
    ASSERT_TRUE(IsOnBoard(locker));
    ClickAt(kKeyOnWall.X, kKeyOnWall.Y);
    ASSERT_TRUE(o.Key.Carried());
    form->MouseMove(centre(locker).X, centre(locker).Y);
    EXPECT_EQ(window.Cursor, TCursorShape::None);   // the key in hand is the pointer
    ClickAt(centre(locker).X, centre(locker).Y);
    EXPECT_EQ(o.Key.Count(), 1);
    ASSERT_GT(RunUntil([&] { return !board.IsLockerAt(locker); }), 0);
    ASSERT_GT(RunUntil([&] { return !o.Key.Carried() && !o.Key.Returning(); }), 0);

    // The broom sweeps a web off a locker, and with none left goes home.
    ASSERT_GT(RunUntil([&] { return Level().Board.AtRest(); }), 0);
    const TPoint webbed = FirstIdleLocker();
    ASSERT_TRUE(IsOnBoard(webbed));
    board.PutWeb(webbed);
    ClickAt(kBroomOnWall.X, kBroomOnWall.Y);
    ASSERT_EQ(o.Broom.Phase(), TBroom::TPhase::Carried);
    ClickAt(centre(webbed).X, centre(webbed).Y);
    EXPECT_EQ(o.Broom.Count(), 1);
    ASSERT_GT(RunUntil([&] { return !board.IsTileWebbed(webbed); }), 0);
    ASSERT_GT(RunUntil([&] { return o.Broom.Phase() == TBroom::TPhase::OnWall; }), 0);

    // The win saves what is left, and the next start hands it back.
    ReachTheObjective();
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsRoundClear; }), 0);
    const TPlayerRecord saved = DecodePlayerRecord(SavedFile("ANNA.sav"), NewPlayerRecord());
    EXPECT_EQ(saved.MagicKeys, 1);
    EXPECT_EQ(saved.Brooms, 1);
    EXPECT_EQ(saved.ToolStage, toMagicKey);
    form.reset();
    Start(installation);
    ToMenu();
    EXPECT_EQ(form->HelperObjects().Key.Count(), 1);
    EXPECT_EQ(form->HelperObjects().Broom.Count(), 1);
}

// The cloud is laid on at a third of its strength for well under a second: the picture the
// game ships must still show plainly beside the can over a floor as light as the board's tiles.
TEST_F(HelpersFlow, ThePressedAerosolSpraysAGrowingCloudThatShowsBesideTheCan)
{
    const std::string spray = std::string(ImageFolderPath(FindImageRow("AerosolSpray")->Folder)) + "AerosolSpray.png";
    fs::copy_file(VERDALUNE_DATA_DIR "/" + spray, installation + spray, fs::copy_options::overwrite_existing);
    AddPicture(installation, "GameBG1", TRgba{236, 226, 196, 255});
    TPlayerRecord record = ToolOwner();
    record.Aerosols = 2;
    record.ToolStage = toAerosol;
    StartOnMenu(record);
    PlayLevel(kPlainLevel);
    TAerosol& aerosol = Objects().Aerosol;
    ASSERT_TRUE(aerosol.Available);
    std::vector<TRect> sprays;
    aerosol.OnSpraySizeChange = [&, inner = aerosol.OnSpraySizeChange](TAerosol& sender, TRect rect) {
        sprays.push_back(rect);
        if (inner) inner(sender, rect);
    };
    const TPoint press = centre({5, 5});
    // Left of the can, which hangs from the pointer to the lower right.
    const auto besideTheCan = [&] {
        std::vector<TRgba> patch;
        for (int y = press.Y - 12; y <= press.Y + 12; y += 4)
            for (int x = press.X - 36; x <= press.X - 20; x += 4) patch.push_back(headless.Pixel(x, y));
        return patch;
    };
    const auto change = [](const std::vector<TRgba>& from, const std::vector<TRgba>& to) {
        int sum = 0;
        for (std::size_t i = 0; i < from.size(); ++i)
            sum += std::abs(to[i].R - from[i].R) + std::abs(to[i].G - from[i].G) + std::abs(to[i].B - from[i].B);
        return sum / static_cast<int>(from.size());
    };
    ClickAt(kAerosolOnWall.X, kAerosolOnWall.Y);
    ASSERT_EQ(aerosol.Phase(), TAerosol::TPhase::Carried);
    form->MouseMove(press.X, press.Y);
    Frames(20);
    const std::vector<TRgba> before = besideTheCan();
    ClickAt(press.X, press.Y);
    EXPECT_EQ(aerosol.Count(), 1);
    int most = 0;
    for (int frame = 0; frame < 100 && aerosol.Phase() != TAerosol::TPhase::Returning &&
                        aerosol.Phase() != TAerosol::TPhase::Carried;
         ++frame) {
        Frames(1);
        most = std::max(most, change(before, besideTheCan()));
    }
    EXPECT_GE(most, 30) << "the cloud hardly shows";
    ASSERT_GE(sprays.size(), 10u);
    for (std::size_t i = 1; i < sprays.size(); ++i) {
        EXPECT_GE(sprays[i].Right - sprays[i].Left, sprays[i - 1].Right - sprays[i - 1].Left);
        EXPECT_LE(sprays[i].Left, press.X);
        EXPECT_GE(sprays[i].Bottom, press.Y);
    }
    EXPECT_GE(sprays.back().Right - sprays.back().Left, aerosol.MaxSpraySize - 2 * aerosol.SprayRangeReduce);
}

TEST_F(HelpersFlow, PauseFreezesThePestsAndTheFairyAndHidesThem)
{
    StartOnMenu();
    PlayLevel(kSpiderLevel);
    TLevelHelperObjects& o = Objects();
    LandFruitsUntil([&] { return o.Spiders.SpidersOnBoard() > 0; });
    ASSERT_GT(RunUntil([&] { return o.Fairy.State() != TFairy::fsAbsent; }), 0);
    const auto snapshot = [&] {
        std::vector<int> values{o.Fairy.IdleTime(), static_cast<int>(o.Fairy.X()), static_cast<int>(o.Fairy.Y())};
        for (int i = 0; i < TCrawlingSpiders::kRecords; ++i) {
            values.push_back(static_cast<int>(o.Spiders.StateOf(i)));
            values.push_back(o.Spiders.PosOf(i).X);
            values.push_back(o.Spiders.PosOf(i).Y);
        }
        return values;
    };
    Key(' ');
    ASSERT_TRUE(form->State().Paused);
    EXPECT_FALSE(o.Spiders.Visible);
    EXPECT_FALSE(o.Fairy.Visible);
    EXPECT_FALSE(o.Key.Enabled);
    EXPECT_FALSE(o.Button.Enabled);
    const std::vector<int> before = snapshot();
    Frames(100);
    EXPECT_EQ(snapshot(), before);
    Key(' ');
    EXPECT_TRUE(o.Fairy.Visible);
    ASSERT_GT(RunUntil([&] { return snapshot() != before; }, 100), 0);
}

TEST_F(HelpersFlow, ALevelsNewObjectIsToldBeforeItUntilTheLevelIsClearedAndItsToolUnlocks)
{
    TPlayerRecord record = FixturePlayerRecord(rmNo);
    record.IncentiveShown = {};
    StartOnMenu(record);
    ASSERT_TRUE(form->StartLevel(1, kSpiderLevel));
    WaitForScene(gsNewIncentive);
    EXPECT_EQ(form->IncentiveAnnouncer().Kind(), 8);   // the broom
    EXPECT_FALSE(Objects().Broom.Available);
    TAnnouncementWindow& window = form->IncentiveAnnouncer().Window();
    ASSERT_GT(RunUntil([&] { return window.Window().Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
    Frames(100);
    EXPECT_EQ(form->Scene(), gsNewIncentive);   // it waits for OK
    Click(window.OkButton());
    InMainGame();

    ReachTheObjective();
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsRoundClear; }), 0);
    const TPlayerRecord saved = DecodePlayerRecord(SavedFile("ANNA.sav"), NewPlayerRecord());
    EXPECT_TRUE(saved.IncentiveShown[0][kSpiderLevel - 1]);
    EXPECT_EQ(saved.ToolStage, toBroom);

    // Played again, the level starts with its objective panel, the broom on the wall.
    scenes.clear();
    ASSERT_TRUE(form->StartLevel(1, kSpiderLevel));
    WaitForScene(gsObjectiveInfo);
    EXPECT_EQ(Entries(gsNewIncentive), 0);
    EXPECT_TRUE(Objects().Broom.Available);
    EXPECT_FALSE(Objects().Key.Available);
}

TEST_F(HelpersFlow, OnTheFirstLevelVeviComesWithTheObjectivePanelNotUnderTheWindowBeforeIt)
{
    TPlayerRecord record = FixturePlayerRecord(rmNo);
    record.IncentiveShown = {};
    StartOnMenu(record);
    ASSERT_TRUE(form->StartLevel(1, kPlainLevel));
    WaitForScene(gsNewIncentive);
    ASSERT_GT(RunUntil([&] { return !Level().Board.Filler.Active(); }), 0);
    Frames(30);
    EXPECT_EQ(Objects().Fairy.State(), TFairy::fsAbsent);
    TAnnouncementWindow& window = form->IncentiveAnnouncer().Window();
    ASSERT_GT(RunUntil([&] { return window.Window().Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
    Click(window.OkButton());
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsObjectiveInfo; }), 0);
    EXPECT_NE(Objects().Fairy.State(), TFairy::fsAbsent);
}

}  // namespace
