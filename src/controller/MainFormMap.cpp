// TFormMain: the island map. The levels read at start-up, the player's progress through the
// islands, the way from the menu's Play to the map (with the opening story and the special
// names), the map scene itself, and where the game goes after a level.
#include "MainForm.h"

#include "LevelScoring.h"
#include "board/LevelFileClass.h"
#include "engine/ImageTable.h"
#include "platform/Files.h"

namespace {

// Where the swinging map title is drawn in mapFrame.
constexpr int kMapTitleX = 170, kMapTitleY = 40;
// Given to DrawSmooth beside 0.5f and the swing angle as the title's pivot.
constexpr float kMapTitlePivotX = -30;
// Where the general shine glows beside the play and enter buttons.
constexpr int kCornerShineX = 679, kCornerShineY = 505;
// Money set by the rich cheat each time the map is entered.
constexpr int kRichCheatMoney = 250000;

}  // namespace

// ---- Start-up ----

void TFormMain::createMapComponents()
{
    // Every map and level-selection object is built before wireMapControls and readLevelHeaders,
    // which reach into these objects.
    levelDots_ = std::make_unique<TLevelDots>(images_);
    mapIslands_ = std::make_unique<TMapIslands>(images_);
    levelInfoPanel_ = std::make_unique<TLevelInfoPanel>(images_);
    mapButtons_ = std::make_unique<TMapButtons>(images_, TPlaySound(*sfx_));
    mapSunShine_ = std::make_unique<TMapSunShine>(images_);
    mapClouds_ = std::make_unique<TMapClouds>(images_);
    mapClouds_->Image = Img("MapClouds");
    levelSelPlants_ = std::make_unique<TLevelSelBGPlants>(images_);
    islandComment_ = std::make_unique<TGameComment>(images_);
    ConfigureMapComment(*islandComment_);
    generalShine_ = std::make_unique<TGeneralShine>(images_);
    medalShine_ = std::make_unique<TMedalShine>(images_);

    // The money counter shared by the map and level money panels: six digits, no leading zeros,
    // centred on its position.
    money_ = std::make_unique<TJackpotScore>(images_);
    TJackpotScore& money = *money_;
    money.DigitImg = Img("Money");
    money.DigitBlurImg = Img("MoneyBlur");
    money.ShowLeadingZeros = false;
    money.AutoCentered = true;
    money.Increment = 3;
    money.Digits = 6;
    money.PlaySound = TPlaySound(*sfx_);

    // Swing limits of plus and minus 0.007 with equal steps in both directions; mapFrame steps it
    // and uses its value as the title's angle.
    mapTitleSwing_.SetUp(-0.007f, 0.007f, 0.00032f, 0.00032f);
    mapArrow_.SetSeq("AABBCCDDEEFFGGHHIIJJKKLLMMNNOOPPQQRR");
    // Looped, so the arrow's animation repeats for as long as the map shows.
    mapArrow_.Looped = true;
    wireMapControls();
    readLevelHeaders();
}

void TFormMain::wireMapControls()
{
    TMapButtons& buttons = *mapButtons_;
    buttons.MapMenu.OnClick = [this](TGameButton&) { GoToScene(gsMenu); };
    buttons.MapEnter.OnClick = [this](TGameButton&) { mapEnterClick(); };
    buttons.LevelSelMap.OnClick = [this](TGameButton&) { GoToScene(gsMap); };
    buttons.LevelSelPlay.OnClick = [this](TGameButton&) { startLevel(); };
    // Records return mode 2 before entering that island; the map's enter button records 0.
    buttons.Shortcut.OnClick = [this](TGameButton&) {
        state_.IslandReturnMode = 2;
        enterElowaIsland();
    };
    levelDots_->OnDotClick = [this](TLevelDots&) {
        // Clicks on dots refill the sign only while level selection is the scene.
        if (scene_.Value() == gsLevelSel) fillLevelInfoPanel();
    };
    levelInfoPanel_->OnPanelPosUpdate = [this](TLevelInfoPanel& panel, TPoint) {
        // Keeps the medal shine on the medal while the sign slides in or out.
        const TPoint medal = panel.MedalCenter();
        medalShine_->PlaceCentre(medal.X, medal.Y);
    };
    // Lets other parts of the game enter the map and move on after a level without reaching these
    // methods directly.
    EntryPoints.EnterMap = [this] { EnterMap(); };
    EntryPoints.NextDestination = [this] { NextDestination(); };
}

void TFormMain::registerProgressOwners()
{
    TPlayerRecordOwners& owners = recordOwners_;
    // Each block pairs a load, from the saved record into the object, with a save back out of the
    // object into the record.
    owners.Register(TPlayerBlock::BestTimes,
                    {[this](const TPlayerRecord& record) { levelDots_->LoadBestTimes(record.BestTimes); },
                     [this](TPlayerRecord& record) { record.BestTimes = levelDots_->BestTimes(); }});
    owners.Register(TPlayerBlock::LastSelectedLevels,
                    {[this](const TPlayerRecord& record) {
                         levelDots_->LoadLastSelectedLevels(record.LastSelectedLevels);
                     },
                     [this](TPlayerRecord& record) { record.LastSelectedLevels = levelDots_->LastSelectedLevels(); }});
    owners.Register(TPlayerBlock::MapVisited,
                    {[this](const TPlayerRecord& record) { mapIslands_->LoadVisited(record.IslandVisited); },
                     [this](TPlayerRecord& record) { record.IslandVisited = mapIslands_->VisitedFlags(); }});
    owners.Register(TPlayerBlock::MapUnlocked,
                    {[this](const TPlayerRecord& record) { mapIslands_->LoadUnlocked(record.IslandUnlocked); },
                     [this](TPlayerRecord& record) { record.IslandUnlocked = mapIslands_->UnlockedFlags(); }});
    owners.Register(TPlayerBlock::MapAnnounced,
                    {[this](const TPlayerRecord& record) { mapIslands_->LoadAnnounced(record.IslandAnnounced); },
                     [this](TPlayerRecord& record) { record.IslandAnnounced = mapIslands_->AnnouncedFlags(); }});
    owners.Register(TPlayerBlock::LastIsland,
                    {[this](const TPlayerRecord& record) { mapIslands_->LoadLastIsland(record.LastIsland); },
                     [this](TPlayerRecord& record) { record.LastIsland = mapIslands_->LastIsland(); }});
    // Loading money uses SetNow on the counter.
    owners.Register(TPlayerBlock::Money, {[this](const TPlayerRecord& record) { money_->SetNow(record.Money); },
                                          [this](TPlayerRecord& record) { record.Money = money_->Value(); }});
}

void TFormMain::readLevelHeaders()
{
    // ReadLevels returns its own list of faults. When the whole installation is required, every
    // slot an island has dot places for, that has no dot and no file, is added as missing.
    std::vector<std::string> unreadable = levelDots_->ReadLevels(programFolder_ + "Levels/");
    if (context_.RequireWholeInstallation)
        for (int island = 1; island <= kLevelIslandCount; ++island)
            for (int level = 1; level <= static_cast<int>(DotPlacesOf(island).size()); ++level)
                if (!levelDots_->Dot(island, level).Exists)
                    if (const std::string path = LevelFileName(programFolder_ + "Levels/", island, level);
                        !FileExists(path))
                        unreadable.push_back("level file " + path + ": missing");
    // Nothing is shown when there is no fault or no way to show a message.
    if (unreadable.empty() || !context_.ShowMessage) return;
    std::string message = "These levels could not be read and are left out:\n";
    for (const std::string& fault : unreadable) message += "\n" + fault;
    message += "\n\nGenerate the game's data again by building the target game_data (cmake --build <build folder> "
               "--target game_data), or run ./play.sh again.";
    context_.ShowMessage(message);
}

void TFormMain::loadMapSizes()
{
    mapButtons_->LoadSizes();
    levelInfoPanel_->LoadSizes();
    islandComment_->LoadSizes();
    generalShine_->LoadSizes();
    medalShine_->LoadSizes();
    money_->LoadSizes();
}

// ---- From the menu to the map ----

void TFormMain::EnterMap()
{
    // Requested before the scene changes, so the menu's images are unloaded once the menu is left.
    state_.UnloadMenuImagesOnLeave = true;
    // The island is chosen before either the opening story or the map, so both start on it.
    chooseIslandForPlay();
    // The first entry plays story strip 1 instead of the map; StorySeen[0] holds the opening
    // story, and slots from 1 on belong to islands.
    if (!state_.StorySeen[0]) {
        state_.StorySeen[0] = true;
        playStory(1);
    } else {
        GoToScene(gsMap);
    }
    // The cheats are applied on every entry, after the scene has been requested.
    applyMapCheats();
}

void TFormMain::chooseIslandForPlay()
{
    TMapIslands& map = *mapIslands_;
    const TLevelDots& dots = *levelDots_;
    // When every island is complete, the last island played is kept.
    int island = map.LastIsland();
    if (!dots.EveryIslandComplete()) {
        // The highest open island up to the first with levels still to play: a player who
        // skipped ahead by the all-levels switch is not sent back to the start.
        const int first = dots.FirstIslandWithUnplayedLevels();
        island = first;
        // Example: island 4 is the first with unplayed levels but is locked, and island 3 is
        // unlocked, so the map opens on 3. If none from first down to 1 is unlocked, first is
        // kept.
        for (int n = first; n >= 1; --n)
            if (map.Unlocked(n)) {
                island = n;
                break;
            }
    }
    // Whatever was chosen is unlocked here, so the map never opens on a locked island.
    map.UnlockIsland(island);
    map.Select(island);
}

void TFormMain::applyMapCheats()
{
    const TCheatSwitches& cheats = session_->Cheats;
    if (cheats.RichCheat) {
        // Sets the money outright rather than adding to it.
        money_->SetNow(kRichCheatMoney);
        makeEveryShopItemAvailable();
    }
    if (cheats.AllLevelsCheat) {
        // Only levels that exist are completed, so no island counts more than all its levels.
        for (int island = 1; island <= kLevelIslandCount; ++island)
            for (int level = 1; level <= kLevelSlotCount; ++level) levelDots_->RecordTimeOf(island, level, 1);
        // Every island is unlocked, and trophies are checked again once every level has its time.
        for (int island = 1; island <= kMapLevelIslands; ++island) mapIslands_->UnlockIsland(island);
        trophiesReevaluate();
    }
}

void TFormMain::playStory(int strip)
{
    // The strip is recorded even when no story handler is set.
    state_.StoryStrip = strip;
    if (EntryPoints.PlayStory) EntryPoints.PlayStory(strip);
}

void TFormMain::enterElowaIsland()
{
    if (EntryPoints.EnterElowaIsland) EntryPoints.EnterElowaIsland();
}

// ---- After a level ----

void TFormMain::NextDestination()
{
    TLevelDots& dots = *levelDots_;
    const int island = dots.IslandIdx();
    // An island not yet complete sends the player back to level selection on its default level.
    if (!dots.IslandComplete()) {
        dots.SelectDefault();
        GoToScene(gsLevelSel);
        return;
    }
    if (dots.NextIslandMayOpen()) {
        const int next = island + 1;
        mapIslands_->UnlockIsland(next);
        // The map opens on the new island so its announcement points at it.
        if (!mapIslands_->Announced(next)) mapIslands_->SelectHighestUnlockedNotAbove(kMapLevelIslands);
    }
    // StorySeen is indexed by island number. For example, finishing island 2 for the first time on
    // a monster level plays strip 3 and marks island 2 as seen.
    if (state_.StorySeen[static_cast<std::size_t>(island)]) {
        GoToScene(gsMap);
    } else if (dots.SelObjective() == goBeatMonster) {
        state_.StorySeen[static_cast<std::size_t>(island)] = true;
        playStory(island + 1);
    } else {
        GoToScene(gsLevelSel);
    }
}

// ---- The map scene ----

void TFormMain::enterMapObjects()
{
    // The money counter snaps to its value at once instead of counting up on arrival.
    money_->Snap();
    generalShine_->Place(kCornerShineX, kCornerShineY);
    generalShine_->Start();
    std::array<int, kMapLevelIslands> percentages{};
    // Percentages are stored from index 0 for island 1.
    for (int island = 1; island <= kMapLevelIslands; ++island)
        percentages[static_cast<std::size_t>(island - 1)] = levelDots_->CompletionPercentage(island);
    mapIslands_->SetPercentages(percentages);
    const std::string announcement = mapIslands_->NewIslandAnnouncement();
    // An empty announcement means no island is new, and no comment shows.
    if (!announcement.empty()) islandComment_->ShowText(announcement);
}

void TFormMain::endIslandComment()
{
    islandComment_->Hide();
}

void TFormMain::drawMoneyPanel(const TPanelMover& panel)
{
    const TWindowPos at = panel.Position();
    images_.DrawSmooth(Img("MoneyPanel"), at.X, at.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    // The digits are placed relative to the panel, so they move with it; the map and level play
    // both draw their money panel this way.
    money_->Left = at.X + kMoneyAtX;
    money_->Top = at.Y + kMoneyAtY;
    money_->Frame();
}

void TFormMain::mapFrame()
{
    // Panels move before the buttons are placed on the corners, as in level selection.
    for (TPanelMover* panel : {&panels_.MapMoney, &panels_.CornerLeft, &panels_.CornerRight}) panel->Update();
    const TWindowPos left = panels_.CornerLeft.Position(), right = panels_.CornerRight.Position();
    mapButtons_->PlaceOnMapCorners(left, right);

    loader_->DrawLateImage(Img("MapBG"), 0, 0);
    drawMapWater();
    mapSunShine_->Frame();
    mapClouds_->Frame();
    mapIslands_->Frame();
    mapTitleSwing_.Step();
    images_.DrawSmooth(Img("MapTitle"), kMapTitleX, kMapTitleY, mapTitleSwing_.Value, kMapTitlePivotX, 0.5f, 1, 1,
                       255, 255, 255, 255, 0);
    mapArrow_.Step();
    const TPoint arrow = mapIslands_->ArrowPoint();
    // The arrow's current animation frame is drawn at the selected island's arrow point.
    images_.DrawSmooth(Img("MapArrow"), arrow.X, arrow.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, mapArrow_.Current());
    islandComment_->Frame();
    images_.DrawSmooth(Img("CornerLeftPanel"), left.X, left.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    images_.DrawSmooth(Img("CornerRightPanel"), right.X, right.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    drawMoneyPanel(panels_.MapMoney);
    // Buttons are drawn after the corner panels, so they lie on top.
    for (TGameButton* button : mapButtons_->MapScene()) button->Draw();
    generalShine_->Frame();
    screenDust_->Frame();
}

void TFormMain::mapMouseDown(int x, int y, int button)
{
    const TGameSceneValues scene = scene_.Value();
    // The islands get every click before the buttons, whether or not the scene changes; only the
    // buttons are guarded by the scene check.
    mapIslands_->MouseDown(x, y, button);
    for (TGameButton* control : mapButtons_->MapScene())
        if (scene_.Value() == scene) control->MouseDown(x, y, button);
}

void TFormMain::mapMouseMove(int x, int y)
{
    mapIslands_->MouseMove(x, y, cursorToShow_);
    for (TGameButton* control : mapButtons_->MapScene()) control->MouseMove(x, y, cursorToShow_);
}

void TFormMain::mapMouseUp(int x, int y, int button)
{
    const TGameSceneValues scene = scene_.Value();
    for (TGameButton* control : mapButtons_->MapScene())
        if (scene_.Value() == scene) control->MouseUp(x, y, button);
}

void TFormMain::mapEnterClick()
{
    TMapIslands& map = *mapIslands_;
    const int island = map.Selected();
    // This island has no levels here and is not marked visited; it is entered with return mode 0.
    if (island == kElowaMapIsland) {
        state_.IslandReturnMode = 0;
        enterElowaIsland();
        return;
    }
    map.MarkSelectedVisited();
    TLevelDots& dots = *levelDots_;
    dots.SetIslandIdx(island);
    // A complete island keeps its selected level, passed back through the setter; any other island
    // selects its default level.
    if (dots.IslandComplete()) dots.SetSelIslandLevelIdx(dots.SelIslandLevelIdx());
    else dots.SelectDefault();
    // The trail is prepared before a direct start as well, so level selection already shows the
    // island when play ends.
    showIslandOnLevelSelection();
    // The very first level begins at once: there is nothing to choose from yet.
    if (island == 1 && dots.CompletionPercentage(1) == 0) {
        startLevel();
        return;
    }
    GoToScene(gsLevelSel);
}
