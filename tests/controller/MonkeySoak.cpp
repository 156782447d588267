#include "MonkeySoak.h"

#include "MenuGame.h"
#include "board/GeneralDataClass.h"
#include "support/SoakSeed.h"
#include "controller/GameOptionsClass.h"
#include "controller/LevelHelpers.h"
#include "controller/LevelObjects.h"
#include "controller/HighScoresClass.h"
#include "controller/NameListClass.h"
#include "controller/PlayerRecordClass.h"
#include "platform/InputCodes.h"

#include <exception>
#include <memory>
#include <optional>
#include <sstream>

namespace {

constexpr int kScreenWidth = 800, kScreenHeight = 600;
// Frames a scene may show no way on before it counts as a dead end: windows and panels that
// are about to move, and scenes that change at the next frame, stay well inside this.
constexpr int kDeadEndFrames = 100;
// Frames in one scene whose controls the monkey cannot see (the level's, as they come) before
// it counts as one the player cannot leave: far longer than a level's clock runs.
constexpr int kStuckFrames = 40000;
constexpr int kQuitGameQuestion = 1;

struct TTarget {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

bool onScreen(const TTarget& t)
{
    return t.Width > 0 && t.Height > 0 && t.X + t.Width > 0 && t.Y + t.Height > 0 && t.X < kScreenWidth &&
           t.Y < kScreenHeight;
}

void addButton(std::vector<TTarget>& targets, const TGameButton& button)
{
    const TTarget target{button.Left, button.Top, button.Width, button.Height};
    if (button.Visible && button.Enabled && onScreen(target)) targets.push_back(target);
}

void addArea(std::vector<TTarget>& targets, const TTarget& target)
{
    if (onScreen(target)) targets.push_back(target);
}

// The key, the broom and the aerosol hanging on the side panel's wall.
constexpr TTarget kToolWall{26, 191, 64, 150};

void addBoardTiles(std::vector<TTarget>& targets)
{
    for (int y = 0; y < kBoardSize; ++y)
        for (int x = 0; x < kBoardSize; ++x)
            addArea(targets, {kBoardLeft + kTilePixels * x, kBoardTop + kTilePixels * y, kTilePixels, kTilePixels});
}

// The scenes whose every control the monkey knows; in these a frame without a control it may
// use, and nothing on the move, is a dead end.
bool controlsKnown(TGameSceneValues scene)
{
    switch (scene) {
    case gsMenu: case gsPlayerSelect: case gsAddPlayer: case gsAddInitialPlayer: case gsOptions:
    case gsInGameOptions: case gsHighScores: case gsCredits: case gsHelp: case gsTrophies:
    case gsConfirmWindow: case gsMap: case gsLevelSel: case gsNewTrophy: case gsNewIncentive:
    case gsObjectiveInfo: case gsMainGame: case gsInGameMenu: case gsStageResult:
        return true;
    default:
        return false;
    }
}

// Where the player can click in the scene now: the controls it takes, visible and enabled.
std::vector<TTarget> sceneTargets(TFormMain& form, bool mayQuit = true)
{
    std::vector<TTarget> targets;
    TMenuControls& menus = form.Menus();
    TMapButtons& map = form.MapButtons();
    switch (form.Scene()) {
    case gsMenu:
        for (const TGameButton* button : menus.MainMenu.All()) addButton(targets, *button);
        break;
    case gsPlayerSelect: {
        TNameListWindow& list = menus.NameList;
        if (!WindowTakesInput(list.Window)) break;
        for (const TGameButton* button : {&list.New, &list.Delete, &list.OK}) addButton(targets, *button);
        addArea(targets, {list.Names.Left, list.Names.Top, list.Names.ListWidth, 6 * list.Names.VertGap});
        break;
    }
    case gsAddPlayer:
    case gsAddInitialPlayer: {
        TAddNameWindow& add = menus.AddName;
        if (!WindowTakesInput(add.Window)) break;
        addButton(targets, add.OK);
        addButton(targets, add.Cancel);
        addArea(targets, {add.Input.Left, add.Input.Top, 200, 24});   // typing is its way on
        break;
    }
    case gsOptions:
    case gsInGameOptions:
        if (!WindowTakesInput(menus.Options.Window)) break;
        for (const TGameButton* button : menus.Options.Buttons()) addButton(targets, *button);
        for (const TGameCheckBox* box : menus.Options.CheckBoxes())
            addArea(targets, {box->Left, box->Top, box->Width, box->Height});
        break;
    case gsHighScores: addButton(targets, menus.HighScores.Button); break;
    case gsCredits: addButton(targets, menus.Credits.Button); break;
    case gsHelp:
        for (const TGameButton* button : {&menus.HelpPrev, &menus.HelpDone, &menus.HelpNext})
            addButton(targets, *button);
        break;
    case gsTrophies: addButton(targets, menus.TrophiesDone); break;
    case gsNewIncentive: addButton(targets, form.IncentiveAnnouncer().Window().OkButton()); break;
    case gsNewTrophy: {
        TAnnouncementWindow& trophy = form.TrophyAnnouncer().Window();
        if (WindowTakesInput(trophy.Window())) addButton(targets, trophy.OkButton());
        break;
    }
    case gsConfirmWindow:
        // Quitting is one way on among many; a monkey that said yes each time it was asked
        // would spend its frames starting the game again.
        if (menus.Confirm.MessageKind() != kQuitGameQuestion || mayQuit)
            addButton(targets, menus.Confirm.PositiveButton());
        addButton(targets, menus.Confirm.NegativeButton());
        break;
    case gsStory:
        addButton(targets, form.StorySkip());
        addButton(targets, form.StoryDone());
        break;
    case gsMap:
        for (const TGameButton* button : map.MapScene()) addButton(targets, *button);
        break;
    case gsLevelSel: {
        for (const TGameButton* button : map.LevelSelScene()) addButton(targets, *button);
        TLevelDots& dots = form.LevelDots();
        const int island = dots.IslandIdx();
        if (island >= 1 && island <= kLevelIslandCount)
            for (int level = 1; level <= kLevelSlotCount; ++level) {
                const TLevelDot& dot = dots.Dot(island, level);
                if (dot.Exists && dot.Unlocked)
                    addArea(targets, {dot.X, dot.Y, dots.CursorAreaWidth, dots.CursorAreaHeight});
            }
        break;
    }
    case gsObjectiveInfo:
        // A click anywhere sends the panel away.
        addButton(targets, form.Level().MenuButton);
        addArea(targets, {kBoardLeft, kBoardTop, kBoardSize * kTilePixels, kBoardSize * kTilePixels});
        break;
    case gsMainGame: {
        addBoardTiles(targets);
        addButton(targets, form.Level().MenuButton);
        const TShuffleButton& glass = form.HelperObjects().Button;
        addArea(targets, {glass.Left, glass.Top, glass.Width, glass.Height});
        addArea(targets, kToolWall);
        break;
    }
    case gsInGameMenu:
        if (!WindowTakesInput(form.Level().InGameMenu)) break;
        for (const TGameButton* button : form.Level().InGameMenuButtons()) addButton(targets, *button);
        break;
    case gsStageResult:
        if (WindowTakesInput(form.Level().ResultWindow)) addButton(targets, form.Level().ResultOK);
        break;
    default:
        // The level's other scenes (the bonus stage among them): its board's tiles.
        addBoardTiles(targets);
        break;
    }
    return targets;
}

bool somethingMoves(TFormMain& form)
{
    const auto moving = [](const TGameMenuWindow& window) {
        return window.Phase() == TGameMenuWindow::TPhase::Showing || window.Phase() == TGameMenuWindow::TPhase::Hiding;
    };
    const auto sliding = [](const TPanelMover& panel) {
        return panel.Phase() == TPanelMover::TPhase::Showing || panel.Phase() == TPanelMover::TPhase::Hiding;
    };
    TMenuControls& m = form.Menus();
    TScenePanels& p = form.Panels();
    return form.SceneTransition().Active() || sliding(p.Menu) || sliding(p.Welcome) || sliding(p.Trophy) ||
           moving(m.NameList.Window) || moving(m.AddName.Window) || moving(m.Options.Window) ||
           moving(m.HighScores.Window) || moving(m.Credits.Window) || moving(m.Confirm.Window()) ||
           moving(form.TrophyAnnouncer().Window().Window()) ||
           moving(form.IncentiveAnnouncer().Window().Window()) || moving(form.Level().InGameMenu) ||
           moving(form.Level().ResultWindow);
}

// What the game left in its save folder must load again: a record the game wrote and cannot
// read back is progress lost at the next start.
std::string unloadableSave(const TMemorySaveFiles& saves)
{
    const std::string folder = kSaveFolder;
    for (const auto& [path, bytes] : saves.Files) {
        if (path.compare(0, folder.size(), folder) != 0) continue;
        const std::string name = path.substr(folder.size());
        try {
            if (name == "Options.dat") DecodeOptions(bytes);
            else if (name == "Names.dat") DecodeNames(bytes);
            else if (name == "HighScores.dat") DecodeHighScores(bytes);
            else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".sav") == 0)
                DecodePlayerRecord(bytes, NewPlayerRecord());
        } catch (const std::exception& error) {
            return "the save file " + name + " no longer loads: " + error.what();
        }
    }
    return {};
}

// The monkey's hand: what it holds down and where it goes next.
struct TDrag {
    int FramesLeft = 0;
    int X = 0, Y = 0, ToX = 0, ToY = 0;
};

class TMonkey {
public:
    explicit TMonkey(const TMonkeyRun& run) : run_(run), seed_(run.Seed)
    {
        if (run.Seed % 2 != 0) savedPlayerWithProgress();
    }

    TMonkeyResult Run()
    {
        start();
        for (int frame = 0; frame < run_.Frames && result_.Failure.empty(); ++frame) {
            result_.Frames = frame + 1;
            try {
                step();
            } catch (const std::exception& error) {
                fail(std::string("an exception left the controller: ") + error.what());
            }
        }
        if (form_) form_->FormClose();
        return result_;
    }

private:
    int roll(int n) { return seed_.Roll(n); }

    // Odd seeds start on the saves of a player well into the first island, so level selection
    // is there to be reached; even seeds start on nothing, with the first player to add.
    void savedPlayerWithProgress()
    {
        const std::string folder = kSaveFolder;
        saves_.Folders.insert("/saves");
        saves_.Folders.insert(folder.substr(0, folder.size() - 1));
        TNameSlots names{};
        names[0] = "ANNA";
        saves_.Files[folder + "Names.dat"] = EncodeNames(names);
        TOptionValues options;
        options.PlayerIndex = 1;
        options.FullScreen = false;
        saves_.Files[folder + "Options.dat"] = EncodeOptions(options);
        TPlayerRecord record = NewPlayerRecord();
        record.RelaxedMode = rmNo;
        record.IslandUnlocked = {true, true, false, false, false, true};
        record.LastSelectedLevels = {4, 1, 1, 1, 1};
        for (int level = 0; level < 5; ++level) record.BestTimes[0][static_cast<std::size_t>(level)] = 60 + level;
        saves_.Files[folder + "ANNA.sav"] = EncodePlayerRecord(record);
    }

    bool quitQuestionOpen() const
    {
        return form_->Scene() == gsConfirmWindow && form_->Menus().Confirm.MessageKind() == kQuitGameQuestion;
    }

    void start()
    {
        ++result_.Starts;
        form_.reset();   // the last run's controller goes before the next one opens the saves
        form_ = std::make_unique<TFormMain>(TFormMainContext{
            .Screen = screen_,
            .Clock = clock_,
            .Audio = audio_,
            .SaveFiles = saves_,
            .Environment = [](const std::string& name) -> std::optional<std::string> {
                if (name == "XDG_DATA_HOME") return "/saves";
                return std::nullopt;
            },
            .ProgramFolder = run_.ProgramFolder,
            .ShowMessage = [this](const std::string& message) { messages_.push_back(message); },
            .Window = &window_,
            .ErrorLog = &errors_,
            .SceneEntered = [this](TGameSceneValues scene) { lastEntered_ = scene; },
            .RequireWholeInstallation = true,
        });
        lastEntered_ = gsCompanyLogos;
        if (!form_->FormCreate())
            return fail("the game did not start" + (messages_.empty() ? std::string() : ": " + messages_.front()));
        form_->FormShow();
        stillFrames_ = 0;
        sceneFrames_ = 0;
        frozenFrames_ = 0;
        focusBackIn_ = 0;
        drag_ = {};
    }

    void step()
    {
        act();
        // Without the focus the game's timer stops, and the real frame loop shows no frame.
        if (form_->OmegaTimer1().Enabled()) form_->OmegaTimer1Timer();
        check();
        if (!result_.Failure.empty()) return;
        if (!form_->KeepRunning()) {
            // The monkey quit: the game closes as it would, and starts again on what it saved.
            form_->FormClose();
            start();
        }
    }

    void act()
    {
        if (drag_.FramesLeft > 0) {
            const int steps = drag_.FramesLeft--;
            drag_.X += (drag_.ToX - drag_.X) / steps;
            drag_.Y += (drag_.ToY - drag_.Y) / steps;
            form_->MouseMove(drag_.X, drag_.Y);
            if (drag_.FramesLeft == 0) form_->MouseUp(kMouseLeft, drag_.ToX, drag_.ToY);
            return;
        }
        if (focusBackIn_ > 0) {
            // The player is in another window meanwhile; the focus comes back before a click does.
            if (--focusBackIn_ == 0) form_->FocusGained();
            return;
        }
        if (roll(4) != 0) return;   // a hand that rests most frames lets windows arrive
        const int what = roll(100);
        if (what < 50) {
            const auto [x, y] = aim();
            click(x, y, kMouseLeft);
        } else if (what < 62) {
            click(roll(kScreenWidth), roll(kScreenHeight), kMouseLeft);
        } else if (what < 70) {
            const auto [x, y] = aim();
            drag_ = {2 + roll(10), x, y, roll(kScreenWidth), roll(kScreenHeight)};
            form_->MouseMove(x, y);
            form_->MouseDown(kMouseLeft, x, y);
        } else if (what < 88) {
            char pressed = key();
            // Enter and Space answer yes as well; to the quit question only now and then.
            if (quitQuestionOpen() && (pressed == kKeyReturn || pressed == ' ') && roll(8) != 0) pressed = kKeyEscape;
            form_->KeyPress(pressed);
        } else if (what < 93) {
            form_->MouseMove(roll(kScreenWidth), roll(kScreenHeight));
        } else if (what < 96) {
            const auto [x, y] = aim();
            click(x, y, roll(2) ? kMouseRight : kMouseMiddle);
        } else if (what < 99) {
            form_->FocusLost();
            focusBackIn_ = 1 + roll(60);
        } else if (roll(10) == 0) {
            // Outside a level the window's close button ends the game at once.
            form_->CloseRequested();
        }
    }

    std::pair<int, int> aim()
    {
        const std::vector<TTarget> targets = sceneTargets(*form_, roll(8) == 0);
        if (targets.empty()) return {roll(kScreenWidth), roll(kScreenHeight)};
        const TTarget& t = targets[static_cast<std::size_t>(roll(static_cast<int>(targets.size())))];
        return {t.X + roll(t.Width), t.Y + roll(t.Height)};
    }

    void click(int x, int y, int button)
    {
        form_->MouseMove(x, y);
        form_->MouseDown(button, x, y);
        form_->MouseUp(button, x, y);
    }

    char key()
    {
        static constexpr char kKeys[] = {kKeyEscape, kKeyEscape, kKeyReturn, kKeyReturn, ' ', kKeyBackspace,
                                         static_cast<char>(0xFC)};
        const int pick = roll(static_cast<int>(sizeof kKeys) + 6);
        if (pick < static_cast<int>(sizeof kKeys)) return kKeys[pick];
        return static_cast<char>('a' + roll(26));
    }

    void check()
    {
        const TGameSceneValues scene = form_->Scene();
        if (scene < 0 || scene >= kGameSceneCount) return fail("the scene is no scene: " + std::to_string(scene));
        ++result_.SceneFrames[static_cast<std::size_t>(scene)];
        if (scene != lastEntered_)
            return fail(std::string("the controller shows ") + SceneName(scene) + " but last entered " +
                        SceneName(lastEntered_));
        if (!messages_.empty()) return fail("the player was told: " + messages_.front());
        if (!errors_.str().empty()) return fail("a fault was caught: " + errors_.str());
        if (saves_.Writes != writesChecked_) {
            writesChecked_ = saves_.Writes;
            if (std::string bad = unloadableSave(saves_); !bad.empty()) return fail(bad);
        }
        saves_.Touched.clear();

        frozenFrames_ = focusBackIn_ == 0 && !form_->OmegaTimer1().Enabled() ? frozenFrames_ + 1 : 0;
        if (frozenFrames_ > kDeadEndFrames) return fail("the game stands still although it has the focus");

        sceneFrames_ = scene == lastScene_ ? sceneFrames_ + 1 : 0;
        lastScene_ = scene;
        const bool wayOn = scene == gsCompanyLogos || scene == gsSplash || somethingMoves(*form_) ||
                           !sceneTargets(*form_).empty();
        stillFrames_ = wayOn ? 0 : stillFrames_ + 1;
        if (controlsKnown(scene) && stillFrames_ > kDeadEndFrames)
            return fail(std::string("dead end: nothing to use and nothing moving in ") + SceneName(scene));
        if (!controlsKnown(scene) && sceneFrames_ > kStuckFrames)
            return fail(std::string("no way out of ") + SceneName(scene) + " for " + std::to_string(kStuckFrames) +
                        " frames");
    }

    void fail(const std::string& what)
    {
        if (!result_.Failure.empty()) return;
        std::ostringstream out;
        out << what << " (seed " << run_.Seed << ", frame " << result_.Frames << ", start " << result_.Starts
            << ", scene " << (form_ ? SceneName(form_->Scene()) : "none") << ")";
        result_.Failure = out.str();
    }

    TMonkeyRun run_;
    TSoakSeed seed_;
    TMonkeyResult result_;
    // The picture goes onto a small corner of a surface: every drawing call runs as in the
    // game, while the software rasteriser, the cost of nearly every headless frame, fills
    // only the few pixels there are.
    std::unique_ptr<TRenderDevice> device_ = TRenderDevice::CreateHeadless(32, 24);
    TOmegaScreen screen_{*device_};
    TFakeClock clock_;
    TNullAudio audio_;
    TMemorySaveFiles saves_;
    TFakeWindow window_;
    std::vector<std::string> messages_;
    std::ostringstream errors_;
    std::unique_ptr<TFormMain> form_;
    TGameSceneValues lastEntered_ = gsCompanyLogos;
    TGameSceneValues lastScene_ = gsCompanyLogos;
    int writesChecked_ = -1;
    int stillFrames_ = 0;
    int sceneFrames_ = 0;
    int focusBackIn_ = 0;   // ticks until the focus comes back; 0 while the game has it
    int frozenFrames_ = 0;
    TDrag drag_;
};

}  // namespace

int TMonkeyResult::ScenesReached() const
{
    int reached = 0;
    for (const int frames : SceneFrames) reached += frames > 0 ? 1 : 0;
    return reached;
}

std::string TMonkeyResult::SceneList() const
{
    std::string list;
    for (int scene = 0; scene < kGameSceneCount; ++scene) {
        const int frames = SceneFrames[static_cast<std::size_t>(scene)];
        if (frames == 0) continue;
        if (!list.empty()) list += ", ";
        list += std::string(SceneName(static_cast<TGameSceneValues>(scene))) + " " + std::to_string(frames);
    }
    return list;
}

TMonkeyResult RunMonkey(const TMonkeyRun& run)
{
    TMonkey monkey(run);
    return monkey.Run();
}
