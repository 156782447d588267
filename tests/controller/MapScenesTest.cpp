// The island map and level selection on the real controller: the way from the menu's Play to
// the map, which island it opens on, the special names, where the map's Enter and level
// selection's buttons lead, where the game goes after a level, and the player's progress
// through the islands in the save.
#include "MenuGame.h"

#include "board/LevelFileClass.h"
#include "controller/PlayerRecordClass.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The same three levels are written for every island, so completing an island means best times on
// levels 1 to 3.
constexpr int kLevels = 3;      // levels 1..3 on every island of the test installation
constexpr int kBossLevel = 3;   // the last of them is the island's boss level

// Every tile becomes a locker. The objective alone separates the boss level, beat the monster,
// from the fruit-target levels.
TLevelData testLevel(TGameObjective objective)
{
    TLevelData level;
    for (TTileObject& tile : level.Board.Tiles) tile.Kind = okLocker;
    level.ShuffleFruits = 80;
    level.FruitCountTarget = 30;
    level.Time = 100;
    level.Objective = objective;
    level.Monster.Energy = 10;
    level.Monster.RefTimeForAbsorbAttempt = 5000;
    return level;
}

// The menus' installation with three levels on every island; `faulty` adds a level file too
// short to read.
std::string makeMapInstallation(bool faulty)
{
    // The process id keeps parallel test programs apart. The faulty copy gets its own suffix, so
    // both installations exist side by side.
    const fs::path folder = fs::temp_directory_path() /
                            ("verdalune-map-" + std::to_string(::getpid()) + (faulty ? "-faulty" : ""));
    fs::remove_all(folder);
    // The menu installation is copied whole, and only Levels is added on top.
    fs::copy(MenuInstallationFolder(), folder, fs::copy_options::recursive);
    fs::create_directories(folder / "Levels");
    const std::string levels = folder.string() + "/Levels/";
    for (int island = 1; island <= kLevelIslandCount; ++island)
        for (int level = 1; level <= kLevels; ++level)
            WriteLevel(LevelFileName(levels, island, level),
                       testLevel(level == kBossLevel ? goBeatMonster : goTargetFruits));
    // Island 2 gets a fourth level file holding five bytes. The start-up test expects it to be
    // named and left out, so island 2 keeps three levels.
    if (faulty) std::ofstream(LevelFileName(levels, 2, 4), std::ios::binary) << "short";
    return folder.string() + "/";
}

// Both installations are built when the object is made and removed when it is destroyed.
struct TMapInstallations {
    std::string Good = makeMapInstallation(false);
    std::string Faulty = makeMapInstallation(true);
    ~TMapInstallations()
    {
        std::error_code ignored;
        fs::remove_all(Good, ignored);
        fs::remove_all(Faulty, ignored);
    }
};

const TMapInstallations& installations()
{
    // A function-local static builds the two installations once, on first use, and removes them
    // when the program ends.
    static const TMapInstallations owner;
    return owner;
}

// A player who has chosen the relaxed mode, so Play leads straight on.
TPlayerRecord newPlayer()
{
    TPlayerRecord record = NewPlayerRecord();
    record.RelaxedMode = rmNo;
    // Six unlock flags but five level slots: island 1 and the sixth entry are open. The new-player
    // test shows the same pair for a fresh record.
    record.IslandUnlocked = {true, false, false, false, false, true};
    record.LastSelectedLevels = {1, 1, 1, 1, 1};
    return record;
}

void completeIsland(TPlayerRecord& record, int island)
{
    // Writes 50 into levels 1 to 3 at index island - 1; island 2 fills BestTimes[1][0..2].
    for (int level = 1; level <= kLevels; ++level) record.BestTimes[static_cast<std::size_t>(island - 1)][static_cast<std::size_t>(level - 1)] = 50;
}

class MapScenes : public MenuGame {
public:
    // ANNA, with this progress, on the settled menu.
    void StartWith(const TPlayerRecord& record, bool faultyLevels = false)
    {
        SavedPlayers({"ANNA"});
        saves.Files[std::string(kSaveFolder) + "ANNA.sav"] = EncodePlayerRecord(record);
        Start(faultyLevels ? installations().Faulty : installations().Good);
        form->EntryPoints.StartLevel = [this] {
            entryPoints.push_back("StartLevel");
            return true;
        };
        form->EntryPoints.EnterElowaIsland = [this] { entryPoints.push_back("EnterElowaIsland"); };
        ToMenu();
    }
    void ToMap()
    {
        form->EnterMap();
        SettleOn(gsMap);
    }
    // Until the map or level selection shows with its panels in place (the menu's panels,
    // left sliding out, move only on the menu).
    void SettleOn(TGameSceneValues scene)
    {
        TScenePanels& panels = form->Panels();
        // Showing and Hiding count as moving; any other phase counts as in place.
        const auto sliding = [](const TPanelMover& panel) {
            return panel.Phase() == TPanelMover::TPhase::Showing || panel.Phase() == TPanelMover::TPhase::Hiding;
        };
        ASSERT_GT(RunUntil([&] {
            return form->Scene() == scene && !form->SceneTransition().Active() && !sliding(panels.CornerLeft) &&
                   !sliding(panels.CornerRight);
        }),
                  0)
            << "never settled on scene " << scene << ", now on " << form->Scene() << errors.str() << (messages.empty() ? std::string() : messages.back());
    }
    TLevelDots& Dots() { return form->LevelDots(); }
    TMapIslands& Map() { return form->MapIslands(); }
    TMapButtons& Buttons() { return form->MapButtons(); }
};

TEST_F(MapScenes, PlayTellsTheOpeningStoryOnceThenGoesStraightToTheMap)
{
    StartWith(newPlayer());
    std::vector<int> stories;
    form->EntryPoints.PlayStory = [&](int strip) { stories.push_back(strip); };
    // The first Play, with the opening story unseen, only asks for strip 1 and marks StorySeen[0].
    // The second Play goes to the map.
    Click(Menus().MainMenu.Play);
    Frames(5);
    EXPECT_EQ(stories, std::vector<int>{1});
    EXPECT_TRUE(form->State().StorySeen[0]);

    Click(Menus().MainMenu.Play);
    SettleOn(gsMap);
    EXPECT_EQ(stories, std::vector<int>{1});
    EXPECT_EQ(Map().Selected(), 1);
}

TEST_F(MapScenes, PlayFromTheMenuOpensTheMapOnTheIslandToPlayNext)
{
    struct Case {
        const char* what;
        std::function<void(TPlayerRecord&)> progress;
        int selected;
    };
    const Case cases[] = {
        {"a new player", [](TPlayerRecord&) {}, 1},
        {"island 1 done, 2 open", [](TPlayerRecord& r) { completeIsland(r, 1); r.IslandUnlocked[1] = true; }, 2},
        {"island 1 done, 2 still shut", [](TPlayerRecord& r) { completeIsland(r, 1); }, 1},
        {"islands 1-2 done, nothing open", [](TPlayerRecord& r) {
             completeIsland(r, 1);
             completeIsland(r, 2);
             // No unlock flags are set, yet the map must open on island 3 and show it unlocked, so
             // it is unlocked from the completed islands.
             r.IslandUnlocked = {};
         }, 3},
        {"every island done", [](TPlayerRecord& r) {
             for (int island = 1; island <= 5; ++island) completeIsland(r, island);
             r.IslandUnlocked = {true, true, true, true, true, true};
             // With every island done, the map opens on LastIsland, here 4.
             r.LastIsland = 4;
         }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlayerRecord record = newPlayer();
        record.StorySeen[0] = true;
        c.progress(record);
        // The form and the saves are reset so that one case's save cannot leak into the next.
        form.reset();
        saves = TMemorySaveFiles{};
        StartWith(record);
        ToMap();
        EXPECT_EQ(Map().Selected(), c.selected);
        EXPECT_TRUE(Map().Unlocked(c.selected));
    }
}

TEST_F(MapScenes, TheSpecialNamesGiveMoneyAndCompleteOnlyTheLevelsThatExist)
{
    TPlayerRecord record = newPlayer();
    record.StorySeen[0] = true;
    StartWith(record);
    form->Session().Cheats.RichCheat = true;
    form->Session().Cheats.AllLevelsCheat = true;
    ToMap();
    // The rich name gives 250000. The all-levels name writes a best time of 1 only on levels 1 to
    // 3; slots beyond stay 0.
    EXPECT_EQ(form->Money().Value(), 250000);
    const TIslandBestTimes times = Dots().BestTimes();
    for (int island = 1; island <= kLevelIslandCount; ++island) {
        SCOPED_TRACE(island);
        EXPECT_TRUE(Map().Unlocked(island));
        EXPECT_EQ(Map().Percentage(island), 100);
        for (int level = 1; level <= kLevelSlotCount; ++level)
            EXPECT_EQ(times[static_cast<std::size_t>(island - 1)][static_cast<std::size_t>(level - 1)],
                      level <= kLevels ? 1 : 0);
    }
}

TEST_F(MapScenes, EnterLeadsWhereTheIslandsProgressSays)
{
    TPlayerRecord record = newPlayer();
    record.StorySeen[0] = true;
    // Island 1 has no best times, so Enter there skips level selection and starts level 1 at once.
    record.BestTimes[1] = {};
    completeIsland(record, 2);
    record.LastSelectedLevels[1] = 2;
    record.IslandUnlocked[1] = true;
    StartWith(record);
    ToMap();

    // The very first level starts at once.
    Click(Buttons().MapEnter);
    Frames(3);
    EXPECT_EQ(entryPoints, std::vector<std::string>{"StartLevel"});
    EXPECT_EQ(form->State().RequestedIsland, 1);
    EXPECT_EQ(form->State().RequestedLevel, 1);
    EXPECT_TRUE(Map().Visited(1));

    // A completed island opens on the level picked there last.
    entryPoints.clear();
    Map().Select(2);
    Click(Buttons().MapEnter);
    SettleOn(gsLevelSel);
    EXPECT_TRUE(entryPoints.empty());
    EXPECT_EQ(Dots().IslandIdx(), 2);
    EXPECT_EQ(Dots().SelIslandLevelIdx(), 2);
    EXPECT_EQ(form->LevelInfoPanel().Level().Level, 2);
    EXPECT_TRUE(form->LevelInfoPanel().Level().Played);
    EXPECT_EQ(Map().LastIsland(), 2);

    // Picking another dot refills the sign; Play asks for that level.
    const TLevelDot& third = Dots().Dot(2, 3);
    // A click 10 pixels inside the third dot's corner selects it.
    ClickAt(third.X + 10, third.Y + 10);
    EXPECT_EQ(form->LevelInfoPanel().Level().Level, 3);
    EXPECT_EQ(form->LevelInfoPanel().Level().Objective, goBeatMonster);
    Click(Buttons().LevelSelPlay);
    EXPECT_EQ(entryPoints, std::vector<std::string>{"StartLevel"});
    EXPECT_EQ(form->State().RequestedIsland, 2);
    EXPECT_EQ(form->State().RequestedLevel, 3);

    Click(Buttons().LevelSelMap);
    EXPECT_TRUE(form->SceneTransition().Active());
    SettleOn(gsMap);
    // The heroine's island has its own entry point.
    entryPoints.clear();
    Map().Select(kElowaMapIsland);
    Click(Buttons().MapEnter);
    EXPECT_EQ(entryPoints, std::vector<std::string>{"EnterElowaIsland"});
    // Entering the heroine's island leaves the return mode at 0.
    EXPECT_EQ(form->State().IslandReturnMode, 0);
    Click(Buttons().MapMenu);
    EXPECT_TRUE(form->SceneTransition().Active());
    Settle(gsMenu);
}

// Where a level's result leads, by how far the island is and what the player has seen.
TEST_F(MapScenes, NextDestinationAfterALevel)
{
    struct Case {
        const char* what;
        int island;
        int completed;         // levels completed on the island, the last being the one just won
        bool nextAnnounced;    // the next island's opening was told about already
        bool storySeen;        // the island's closing story
        TGameSceneValues scene;
        int story;             // strip asked for, 0 none
        bool nextUnlocked;
        int selectedOnMap;
    };
    const Case cases[] = {
        {"island incomplete", 1, 2, false, false, gsLevelSel, 0, false, 1},
        {"complete by a normal level, story unseen", 1, 3, false, false, gsLevelSel, 0, true, 2},
        {"complete, story seen", 1, 3, false, true, gsMap, 0, true, 2},
        {"complete, next island told about already", 1, 3, true, true, gsMap, 0, true, 1},
        {"complete by the boss, story unseen", 1, kBossLevel, false, false, gsMenu, 2, true, 2},
        {"the last island complete by its boss", 5, kBossLevel, false, false, gsMenu, 6, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlayerRecord record = newPlayer();
        record.StorySeen[0] = true;
        // Index 0 is the opening story, so index `island` is this island's closing story.
        // IslandAnnounced at `island` refers to the next island.
        record.StorySeen[static_cast<std::size_t>(c.island)] = c.storySeen;
        record.IslandUnlocked[static_cast<std::size_t>(c.island - 1)] = true;
        if (c.island < 5) record.IslandAnnounced[static_cast<std::size_t>(c.island)] = c.nextAnnounced;
        form.reset();
        saves = TMemorySaveFiles{};
        StartWith(record);
        std::vector<int> stories;
        form->EntryPoints.PlayStory = [&](int strip) { stories.push_back(strip); };
        Map().Select(c.island);
        Dots().SetIslandIdx(c.island);
        // The levels before the last one were won earlier; the last one now.
        const int last = c.completed == kLevels ? (c.scene == gsMenu ? kBossLevel : 1) : c.completed;
        for (int level = 1; level <= c.completed; ++level)
            if (level != last) Dots().RecordTimeOf(c.island, level, 40);
        Dots().SetSelIslandLevelIdx(last);
        Dots().RecordTime(40);

        form->NextDestination();
        // 40 frames give any transition time to finish before the scene is read.
        Frames(40);
        EXPECT_EQ(form->Scene(), c.scene);
        EXPECT_EQ(stories, c.story ? std::vector<int>{c.story} : std::vector<int>{});
        if (c.story) {
            EXPECT_TRUE(form->State().StorySeen[static_cast<std::size_t>(c.island)]);
        }
        if (c.island < 5) {
            EXPECT_EQ(Map().Unlocked(c.island + 1), c.nextUnlocked);
        }
        EXPECT_EQ(Map().Selected(), c.selectedOnMap);
        if (c.scene == gsLevelSel && c.completed < kLevels) {
            // With 2 of 3 completed, level 3 becomes the selection.
            EXPECT_EQ(Dots().SelIslandLevelIdx(), c.completed + 1) << "the default selection";
        }
    }
}

TEST_F(MapScenes, TheMapsBlocksOfTheSaveComeBackByteForByte)
{
    TPlayerRecord record = newPlayer();
    for (int island = 0; island < 5; ++island)
        for (int level = 0; level < 30; ++level)
            record.BestTimes[static_cast<std::size_t>(island)][static_cast<std::size_t>(level)] = (island * 31 + level * 7) % 90;
    record.StorySeen = {true, false, true, false, false, true};
    record.IslandVisited = {true, true, false, true, false};
    record.IslandUnlocked = {true, true, true, false, true, false};
    record.IslandAnnounced = {false, true, true, false, true};
    record.LastIsland = 3;
    record.LastSelectedLevels = {4, 17, 2, 22, 30};
    record.Money = 12340;
    const std::vector<std::uint8_t> saved = EncodePlayerRecord(record);
    StartWith(record);
    // Changing player writes ANNA's save, which must match the encoded record exactly.
    Click(Menus().MainMenu.ChangePlayer);   // saves the player
    Settle(gsPlayerSelect);
    EXPECT_EQ(SavedFile("ANNA.sav"), saved);
}

TEST_F(MapScenes, ANewPlayerStartsWithTheFirstAndTheHeroinesIslandAndLevelOne)
{
    SavedPlayers({"NEU"});
    Start(installations().Good);
    ToMenu();
    Click(Menus().MainMenu.ChangePlayer);
    Settle(gsPlayerSelect);
    // The fresh NEU record is decoded over NewPlayerRecord's defaults.
    const TPlayerRecord record = DecodePlayerRecord(SavedFile("NEU.sav"), NewPlayerRecord());
    EXPECT_EQ(record.IslandUnlocked, (std::array<bool, 6>{true, false, false, false, false, true}));
    EXPECT_EQ(record.LastSelectedLevels, (std::array<std::int32_t, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(record.LastIsland, 1);
    EXPECT_EQ(record.IslandVisited, (std::array<bool, 5>{}));
}

TEST_F(MapScenes, AnUnreadableLevelIsLeftOutAndNamedOnceAtStartUp)
{
    StartWith(newPlayer(), true);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("2-04.qbl"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("game_data"), std::string::npos) << messages[0];
    // The unreadable fourth level is dropped, leaving the three readable ones.
    EXPECT_EQ(Dots().LevelCount(2), kLevels);
}

TEST_F(MapScenes, TheMapAnnouncesANewIslandOnceAndHidesTheTextOnLeaving)
{
    TPlayerRecord record = newPlayer();
    record.StorySeen[0] = true;
    completeIsland(record, 1);
    completeIsland(record, 2);
    record.IslandUnlocked = {true, true, true, false, false, true};
    record.IslandVisited = {true, false, false, false, false};
    StartWith(record);
    ToMap();
    // Islands 2 and 3 are unlocked but only island 1 was visited. Both are marked announced on one
    // opening, and one text shows.
    EXPECT_EQ(form->IslandComment().Text(), "DSCHUNGEL INSEL SPIELBAR!");
    EXPECT_TRUE(Map().Announced(2));
    EXPECT_TRUE(Map().Announced(3));
    EXPECT_FALSE(form->IslandComment().IsIdle());
    Click(Buttons().MapMenu);
    Settle(gsMenu);
    EXPECT_TRUE(form->IslandComment().IsIdle());
    ToMap();
    // Returning to the map does not show the announcement again, since both islands are already
    // marked.
    EXPECT_TRUE(form->IslandComment().IsIdle());
}

}  // namespace
