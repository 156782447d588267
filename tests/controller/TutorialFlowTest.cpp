// Vevi's lessons in the real game, headless: the first level's guided clicks through the
// board's gate as the game ships the level, the spider level's lesson and its boosted wave,
// the lessons kept with the player, the hint offer and its close button, and the lessons off.
#include "LevelGame.h"

#include "engine/GameRandom.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kFirstLevel = 1, kSpiderLevel = 4;   // the first island's, as shipped
// Deals of the first level played through the whole game; the board alone takes thousands.
// A long run asks for more with VERDALUNE_GUIDED_SEEDS.
constexpr int kGuidedSeeds = 12;

int guidedSeeds()
{
    const char* asked = std::getenv("VERDALUNE_GUIDED_SEEDS");
    return asked ? std::max(1, std::atoi(asked)) : kGuidedSeeds;
}

TPoint centre(TPoint tile)
{
    return TPoint{kBoardLeft + 46 * (tile.X - 1) + 23, kBoardTop + 46 * (tile.Y - 1) + 23};
}

class TutorialFlow : public LevelGame {
public:
    void SetUp() override
    {
        LevelGame::SetUp();
        for (int level = 1; level <= 9; ++level)
            fs::copy_file(LevelFileName(VERDALUNE_DATA_DIR "/Levels/", 1, level),
                          LevelFileName(installation + "Levels/", 1, level), fs::copy_options::overwrite_existing);
    }
    void TearDown() override
    {
        SetRandomClock(nullptr);
        LevelGame::TearDown();
    }
    // ANNA as the fixture has her, but with Vevi's lessons on and none given yet.
    static TPlayerRecord Learner()
    {
        TPlayerRecord record = FixturePlayerRecord(rmNo);
        record.TutorialEnabled = true;
        return record;
    }
    // A learner who has had every lesson, on the spider level: only Vevi's offers can show.
    TFairy& PlaySpiderLevelWithEveryLessonGiven()
    {
        TPlayerRecord record = Learner();
        record.LessonsGiven.fill(true);
        StartOnMenu(record);
        PlayLevel(kSpiderLevel);
        return form->HelperObjects().Fairy;
    }
    TVeviTutorial& Tutorial() { return form->Tutorial(); }
    TTutorialClickHere& Arrow() { return form->ClickHere(); }
    TGameBoard& Board() { return Level().Board.Board; }
    void Press(TPoint at, int button = kMouseLeft)
    {
        form->MouseDown(button, at.X, at.Y);
        form->MouseUp(button, at.X, at.Y);
        Frames(1);
    }
    void LandFruitsUntil(const std::function<bool()>& arrived)
    {
        Level().Progress.FruitCountTarget = 10000;
        for (int i = 0; i < 200 && !arrived(); ++i) {
            LandAFruit();
            Frames(5);
        }
        ASSERT_GT(RunUntil(arrived), 0);
    }
};

TEST_F(TutorialFlow, TheFirstLevelLeadsTheEightClicksThroughTheGateToFourMatchingSwaps)
{
    const int seeds = guidedSeeds();
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetRandomClock([seed] { return static_cast<std::uint64_t>(seed) * 2654435761u + 7; });
        form.reset();
        StartOnMenu(Learner());
        struct TSwap {
            TTileObjectKind Kind;
            bool Match;
        };
        std::vector<TSwap> swaps;
        const auto request = Board().OnSwapEffectRequest;
        Board().OnSwapEffectRequest = [&](TGameBoard& b, TSwappedObjectsData data, bool match) {
            swaps.push_back({data.Kind1, match});
            request(b, data, match);
        };
        // The lesson each spot brings, as the spot comes.
        std::vector<std::pair<int, int>> lessonAtSpot;
        const auto spotChanged = Arrow().OnPointSpotIdxChange;
        Arrow().OnPointSpotIdxChange = [&](TTutorialClickHere& sender, int spot) {
            spotChanged(sender, spot);
            lessonAtSpot.emplace_back(spot, Tutorial().IsDisplaying() ? Tutorial().Entry() : 0);
        };

        ASSERT_TRUE(form->StartLevel(1, kFirstLevel));
        InMainGame();
        ASSERT_TRUE(Arrow().Active());
        EXPECT_EQ(Arrow().SpotIdx(), 1);
        EXPECT_TRUE(Tutorial().IsDisplaying());
        EXPECT_EQ(Tutorial().Entry(), 1);
        // Beside the fairy, pointing at her from the right of where she hovers.
        TPoint anchor;
        int pose = 0;
        form->HelperObjects().Fairy.BalloonAnchor(anchor, pose);
        EXPECT_EQ(Tutorial().Left, anchor.X + (pose == 1 ? -11 : 0) + (anchor.X < 450 ? 72 : -194));

        if (seed == 1) {
            // The gate: a right click on the tile, a left click beside it, and a left click
            // beside it just after pointing at it all leave the board and the arrow alone.
            const TPoint target = centre({5, 4}), beside = centre({6, 4});
            form->MouseMove(target.X, target.Y);
            Press(target, kMouseRight);
            Press(beside);
            form->MouseMove(target.X, target.Y);
            Press(beside);
            EXPECT_EQ(Arrow().SpotIdx(), 1);
            EXPECT_FALSE(Board().SelectionShown());
            EXPECT_FALSE(Board().Dragging());
        }

        for (const TTutorialClickHere::TSpot& spot : TTutorialClickHere::kSpots) {
            const int before = Arrow().SpotIdx();
            const TPoint at = centre({spot.Tile.X, spot.Tile.Y});
            form->MouseMove(at.X, at.Y);
            ASSERT_GT(RunUntil([&] { return Level().Board.AtRest() && Level().Board.ClicksAllowed(); }), 0);
            Press(at);
            ASSERT_EQ(Arrow().SpotIdx(), before + 1) << "the click on (" << spot.Tile.X << ", " << spot.Tile.Y << ")";
        }
        EXPECT_FALSE(Arrow().Active());
        ASSERT_EQ(swaps.size(), 4u);
        const TTileObjectKind expected[] = {okLocker, okFruit, okLocker, okFruit};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(swaps[i].Kind, expected[i]) << "swap " << i + 1;
            EXPECT_TRUE(swaps[i].Match) << "swap " << i + 1;
        }
        // Spots 1, 3 and 5 each start their lesson.
        const std::vector<std::pair<int, int>> lessons = {{1, 1}, {3, 2}, {5, 3}};
        for (const auto& [spot, entry] : lessons) {
            const auto at = std::find_if(lessonAtSpot.begin(), lessonAtSpot.end(),
                                         [spot = spot](const auto& seen) { return seen.first == spot; });
            ASSERT_NE(at, lessonAtSpot.end());
            EXPECT_EQ(at->second, entry) << "at spot " << spot;
        }
        EXPECT_EQ(lessonAtSpot.back().first, 9);
        ASSERT_GT(RunUntil([&] { return !Tutorial().IsDisplaying(); }), 0) << "the last click closes the balloon";

        // Free play follows: the board takes the player's own swaps again.
        ASSERT_GT(RunUntil([&] { return Level().Board.AtRest() && Level().Board.ClicksAllowed(); }), 0);
        TPoint first, second;
        ASSERT_TRUE(Board().FindHint(first, second));
        for (const TPoint tile : {first, second}) {
            const TPoint at = centre(tile);
            form->MouseMove(at.X, at.Y);
            Press(at);
        }
        EXPECT_EQ(swaps.size(), 5u) << "a swap after the guided ones";
    }

    // Played again, the first level is free play; the lessons went into her save.
    ASSERT_TRUE(form->StartLevel(1, kFirstLevel));
    InMainGame();
    EXPECT_FALSE(Arrow().Active());
    EXPECT_FALSE(Tutorial().IsDisplaying() && Tutorial().Entry() == 1);
    form->FormClose();
    const TPlayerRecord saved = DecodePlayerRecord(SavedFile("ANNA.sav"), NewPlayerRecord());
    for (int entry : {1, 2, 3}) EXPECT_TRUE(saved.LessonsGiven[static_cast<std::size_t>(entry - 1)]) << entry;
    EXPECT_TRUE(saved.TutorialEnabled);
}

// Each lesson event in its own level: the lesson it tells, and whether the value the level made
// common comes back to the file's (the guided clicks, the glass and the two tips leave it; the
// webs of level 5 have no event, so they stay frequent all level).
TEST_F(TutorialFlow, EveryLessonEventTellsItsLessonInItsLevelAndPutsItsValueBack)
{
    using TValue = int& (*)(TFormMain&);
    struct Case {
        int Code, Level, Entry;
        TValue Boosted;
        int TLevelData::*FileValue;
        bool Restores;
    };
    const TValue uni = [](TFormMain& f) -> int& { return f.Level().Board.Board.OneUniFruitEveryProb; };
    const TValue bomb = [](TFormMain& f) -> int& { return f.Level().Board.Board.OneFruitBombEveryProb; };
    const TValue blaster = [](TFormMain& f) -> int& { return f.Level().Board.Board.OneMultiBubbleEveryProb; };
    const TValue spiders = [](TFormMain& f) -> int& { return f.HelperObjects().Spiders.FruitsInterval; };
    const TValue webs = [](TFormMain& f) -> int& { return f.HelperObjects().Spiders.OneWebEveryProb; };
    const TValue broom = [](TFormMain& f) -> int& { return f.Level().Board.Board.OneBroomEveryProb; };
    const TValue key = [](TFormMain& f) -> int& { return f.Level().Board.Board.OneMagicKeyEveryProb; };
    const TValue worms = [](TFormMain& f) -> int& { return f.HelperObjects().Worms.FruitsInterval; };
    const TValue spray = [](TFormMain& f) -> int& { return f.Level().Board.Board.OneAerosolEveryProb; };
    const TValue hammer = [](TFormMain& f) -> int& { return f.Level().Board.Board.OneHammerEveryProb; };
    const Case cases[] = {
        {1, 4, 7, spiders, &TLevelData::SpiderFruitsInterval, true},
        {2, 7, 11, worms, &TLevelData::WormFruitsInterval, true},
        {3, 4, 16, spiders, &TLevelData::SpiderFruitsInterval, true},
        {7, 2, 4, bomb, &TLevelData::FruitBombProb, false},
        {8, 6, 6, key, &TLevelData::MagicKeyProb, true},
        {9, 5, 9, broom, &TLevelData::BroomProb, true},
        {9, 5, 9, webs, &TLevelData::WebProb, false},
        {10, 8, 13, spray, &TLevelData::AerosolProb, true},
        {11, 1, 5, uni, &TLevelData::UniFruitProb, true},
        {12, 3, 14, blaster, &TLevelData::BlasterProb, true},
        {13, 2, 10, bomb, &TLevelData::FruitBombProb, true},
        {14, 9, 15, hammer, &TLevelData::HammerProb, true},
        {15, 4, 8, spiders, &TLevelData::SpiderFruitsInterval, false},
        {16, 7, 12, worms, &TLevelData::WormFruitsInterval, false},
    };
    StartOnMenu(Learner());
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.Code));
        ASSERT_TRUE(form->StartLevel(1, c.Level));
        const int boosted = c.Boosted(*form);
        const int fileValue = form->LevelRecord().*c.FileValue;
        ASSERT_NE(boosted, fileValue) << "level " << c.Level << " makes the value common";
        // In another level the event does nothing.
        ASSERT_TRUE(form->StartLevel(1, c.Level == 9 ? 8 : c.Level + 1));
        form->Helpers().OnTutorialTrigger(c.Code);
        EXPECT_FALSE(Tutorial().IsDisplaying());

        ASSERT_TRUE(form->StartLevel(1, c.Level));
        form->Helpers().OnTutorialTrigger(c.Code);
        EXPECT_TRUE(Tutorial().IsDisplaying());
        EXPECT_EQ(Tutorial().Entry(), c.Entry);
        EXPECT_EQ(c.Boosted(*form), c.Restores ? fileValue : boosted);
        // Told once: the next time the event only puts the value back.
        Tutorial().Reset();
        form->Helpers().OnTutorialTrigger(c.Code);
        EXPECT_FALSE(Tutorial().IsDisplaying());
        Tutorial().SetShownFlags({});
    }

    // A fairy busy with her wand lets the event pass by untold, and the value stays.
    ASSERT_TRUE(form->StartLevel(1, kSpiderLevel));
    TFairy& fairy = form->HelperObjects().Fairy;
    fairy.OrderMagic(460, 260, mpShuffle, THintTilesPos{}, TPoint{});
    ASSERT_FALSE(fairy.MayAnnounce());
    form->Helpers().OnTutorialTrigger(1);
    EXPECT_FALSE(Tutorial().IsDisplaying());
    EXPECT_EQ(form->HelperObjects().Spiders.FruitsInterval, 20);
}

TEST_F(TutorialFlow, TheSpidersLessonComesWithTheirFirstWaveOnceAndPutsTheirUsualPaceBack)
{
    StartOnMenu(Learner());
    PlayLevel(kSpiderLevel);
    TLevelHelperObjects& o = form->HelperObjects();
    EXPECT_EQ(o.Spiders.FruitsInterval, 20);
    LandFruitsUntil([&] { return o.Spiders.SpidersPresent() > 0; });
    EXPECT_TRUE(Tutorial().IsShown(1, kSpiderLevel, 1));
    EXPECT_TRUE(Tutorial().IsDisplaying());
    EXPECT_EQ(o.Spiders.FruitsInterval, form->LevelRecord().SpiderFruitsInterval);

    // Next time the wave comes without it.
    ASSERT_TRUE(form->StartLevel(1, kSpiderLevel));
    InMainGame();
    EXPECT_EQ(o.Spiders.FruitsInterval, 20);
    LandFruitsUntil([&] { return o.Spiders.SpidersPresent() > 0; });
    EXPECT_NE(Tutorial().Entry(), 7);
    EXPECT_EQ(o.Spiders.FruitsInterval, form->LevelRecord().SpiderFruitsInterval);

    // The lesson is hers for good: saved, and loaded with her next time.
    form->FormClose();
    const TPlayerRecord saved = DecodePlayerRecord(SavedFile("ANNA.sav"), NewPlayerRecord());
    EXPECT_TRUE(saved.LessonsGiven[6]);
    form.reset();
    StartOnMenu(saved);
    EXPECT_TRUE(Tutorial().IsShown(1, kSpiderLevel, 1));
    EXPECT_FALSE(Tutorial().IsShown(1, 7, 1));
}

TEST_F(TutorialFlow, WithTheLessonsOffNothingIsToldOrGuidedButTheUsualValuesComeBack)
{
    StartOnMenu();   // the fixture's ANNA has turned them off
    EXPECT_FALSE(Tutorial().Enabled);
    PlayLevel(kFirstLevel);
    EXPECT_FALSE(Arrow().Active());
    EXPECT_FALSE(Tutorial().IsDisplaying());

    ASSERT_TRUE(form->StartLevel(1, kSpiderLevel));
    InMainGame();
    TLevelHelperObjects& o = form->HelperObjects();
    LandFruitsUntil([&] { return o.Spiders.SpidersPresent() > 0; });
    EXPECT_FALSE(Tutorial().IsDisplaying());
    EXPECT_FALSE(Tutorial().IsShown(1, kSpiderLevel, 1));
    EXPECT_EQ(o.Spiders.FruitsInterval, form->LevelRecord().SpiderFruitsInterval);
}

TEST_F(TutorialFlow, TheHintOfferComesWithTheFairyAndItsCloseButtonReachesOnlyTheBalloon)
{
    TFairy& fairy = PlaySpiderLevelWithEveryLessonGiven();
    ASSERT_GT(RunUntil([&] { return fairy.State() == TFairy::fsHovering; }), 0);
    TGameBoard& board = Board();
    board.OnNoMatchHint(board);
    ASSERT_TRUE(Tutorial().IsHintOfferShowing());
    EXPECT_EQ(Tutorial().Entry(), kHintOfferEntry);
    Frames(30);
    ASSERT_GT(board.NoMatchTimer(), 0);

    const TRect close = Tutorial().CloseButton();
    const TPoint onClose{close.Left + 10, close.Top + 10};
    form->MouseMove(onClose.X, onClose.Y);
    EXPECT_EQ(form->CursorToShow(), crHandPoint);
    form->MouseDown(kMouseLeft, onClose.X, onClose.Y);
    EXPECT_EQ(board.NoMatchTimer(), 0);
    form->MouseUp(kMouseLeft, onClose.X, onClose.Y);
    EXPECT_FALSE(board.SelectionShown());
    Frames(1);
    EXPECT_LT(Tutorial().Alpha(), Tutorial().BalloonMaxAlpha) << "the balloon fades";
    ASSERT_GT(RunUntil([&] { return !Tutorial().IsDisplaying(); }), 0);

    // Offered again, a move made ends the offer; a magic ordered ends any balloon.
    board.OnNoMatchHint(board);
    ASSERT_TRUE(Tutorial().IsHintOfferShowing());
    board.ResetNoMatchTimer();
    ASSERT_GT(RunUntil([&] { return !Tutorial().IsDisplaying(); }), 0);
    board.OnNoMatchHint(board);
    ASSERT_TRUE(Tutorial().IsHintOfferShowing());
    fairy.OrderMagic(460, 260, mpShuffle, THintTilesPos{}, TPoint{});
    ASSERT_GT(RunUntil([&] { return !Tutorial().IsDisplaying(); }), 0);

    // Paused, the balloon is hidden with the board.
    board.OnNoMatchHint(board);
    ASSERT_TRUE(Tutorial().IsHintOfferShowing());
    form->SetPaused(true);
    EXPECT_FALSE(Tutorial().Visible);
    form->SetPaused(false);
    EXPECT_TRUE(Tutorial().Visible);

    // Beside a fairy on the right of the screen the balloon sits on her left and points right.
    Tutorial().Close();
    ASSERT_GT(RunUntil([&] { return !Tutorial().IsDisplaying() && fairy.State() == TFairy::fsHovering; }), 0);
    fairy.OrderMagic(700, 200, mpShuffle, THintTilesPos{}, TPoint{});
    ASSERT_GE(fairy.TargetX(), 450);
    board.OnNoMatchHint(board);
    ASSERT_TRUE(Tutorial().IsHintOfferShowing());
    EXPECT_EQ(Tutorial().BalloonDir, mdRight);
    EXPECT_EQ(Tutorial().Left, static_cast<int>(fairy.TargetX()) - 194);
    EXPECT_EQ(Tutorial().BottomBalloonPointerPos, static_cast<int>(fairy.TargetY()) + 47);
}

TEST_F(TutorialFlow, WhileVeviSitsOnATileHerBalloonStaysBesideHerSeat)
{
    TFairy& fairy = PlaySpiderLevelWithEveryLessonGiven();
    fairy.FlyingIdleTime = 300;
    fairy.SittingIdleTime = 300;
    ASSERT_GT(RunUntil([&] { return fairy.State() == TFairy::fsSitting; }, 6000), 0);
    const int seatX = static_cast<int>(std::lround(fairy.TargetX()));
    const int seatY = static_cast<int>(std::lround(fairy.TargetY()));
    const bool balloonOnHerRight = seatX < 450;
    const int left = seatX - 11 + (balloonOnHerRight ? 72 : -194);
    const int pointer = seatY + 47 - 22;   // her seated pose is lower and narrower than her hovering

    TGameBoard& board = Board();
    board.OnNoMatchHint(board);
    ASSERT_TRUE(Tutorial().IsHintOfferShowing());
    EXPECT_EQ(Tutorial().BalloonDir, balloonOnHerRight ? mdLeft : mdRight);
    EXPECT_EQ(Tutorial().Left, left);
    EXPECT_EQ(Tutorial().BottomBalloonPointerPos, pointer);

    // Ten times her sitting time on, she has not got up from under her balloon.
    Frames(100);
    ASSERT_TRUE(Tutorial().IsDisplaying());
    EXPECT_EQ(fairy.State(), TFairy::fsSitting);
    EXPECT_EQ(static_cast<int>(std::lround(fairy.TargetX())), seatX);
    EXPECT_EQ(Tutorial().Left, left);
    EXPECT_EQ(Tutorial().BottomBalloonPointerPos, pointer);

    // With the balloon gone she flies on.
    Tutorial().Close();
    EXPECT_GT(RunUntil([&] { return fairy.State() != TFairy::fsSitting; }), 0);
}

TEST_F(TutorialFlow, TheIslandAndShopLessonsComeOnTheirFirstVisitOnlyAndStayWithThePlayer)
{
    StartOnMenu(Learner());
    const auto toIsland = [&] {
        form->EntryPoints.EnterElowaIsland();
        WaitForScene(gsElowaIsland);
        Frames(60);   // the panels are in
    };
    TIslandScene& island = form->Island();
    const auto throughTheShop = [&] {
        Click(island.ShopButton);
        ASSERT_EQ(form->Scene(), gsShopItems);
        ASSERT_GT(RunUntil([&] { return island.ShopWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
        EXPECT_GT(RunUntil([&] { return !Tutorial().IsDisplaying(); }, 120), 0) << "the shop sends the balloon away";
        Click(island.Done);
        WaitForScene(gsElowaIsland);
    };
    toIsland();
    EXPECT_TRUE(Tutorial().IsDisplaying());
    EXPECT_EQ(Tutorial().Entry(), kIslandEntry);
    throughTheShop();
    EXPECT_TRUE(Tutorial().IsDisplaying());
    EXPECT_EQ(Tutorial().Entry(), kMoneyEntry);

    // The second visit, and the second look at the shop, without a word.
    Tutorial().Close();
    ASSERT_GT(RunUntil([&] { return !Tutorial().IsDisplaying(); }), 0);
    form->MouseMove(0, 0);
    Click(island.Play);
    WaitForScene(gsMap);
    toIsland();
    EXPECT_FALSE(Tutorial().IsDisplaying());
    throughTheShop();
    EXPECT_FALSE(Tutorial().IsDisplaying());

    // Saved with her, and loaded with her: the next game on the island is silent too.
    form->FormClose();
    const TPlayerRecord saved = DecodePlayerRecord(SavedFile("ANNA.sav"), NewPlayerRecord());
    EXPECT_TRUE(saved.IslandLessonGiven);
    EXPECT_TRUE(saved.ShopLessonGiven);
    form.reset();
    StartOnMenu(saved);
    toIsland();
    EXPECT_FALSE(Tutorial().IsDisplaying());
}


}  // namespace
