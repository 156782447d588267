// The game from start-up to the first scene after the splash, headless with the real
// controller and a small installation made on the spot.
#include "MenuGame.h"
#include "controller/GameOptionsClass.h"
#include "controller/MainForm.h"
#include "platform/Clock.h"
#include "platform/NullAudio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// An installation with two logo cards, the splash's loading bar and `mainImages` pictures
// in the main folder; `brokenImage` names a file there (path below "Images/") that is not a
// picture at all.
class TInstallation {
public:
    // The folder is wiped first, so leftovers from an earlier run of the same test never mix in.
    // An empty `brokenImage` breaks nothing.
    explicit TInstallation(int mainImages, const std::string& brokenImage = "")
    {
        // One folder per test, so tests running side by side never share one.
        folder_ = fs::temp_directory_path() /
                  (std::string("verdalune-install-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Images" / "Logo");
        fs::create_directories(folder_ / "Images" / "Splash");
        fs::create_directories(folder_ / "Images" / "LateLoad");
        // The same 8x8 picture serves every logo, backdrop and main picture. Only the loading-bar
        // fill gets its own 100x10 picture, which gives the bar its width.
        const TPixels small = MakePixels(8, 8, [](int, int) { return TRgba{200, 100, 50, 255}; });
        write("Images/Logo/CompanyLogo1.jpg", EncodeJpeg(small));
        write("Images/Logo/CompanyLogo2.jpg", EncodeJpeg(small));
        write("Images/Logo/WhiteRect.jpg", EncodeJpeg(small));
        write("Images/Splash/SplashBG.jpg", EncodeJpeg(small));
        write("Images/LateLoad/ElowaIslandBG.jpg", EncodeJpeg(small));   // the menu's backdrop
        write("Images/Splash/LoadingBarFill.png",
              EncodePng(MakePixels(100, 10, [](int, int) { return TRgba{0, 255, 0, 255}; })));
        // Only a broken name below "Splash/" is written here, as a three-byte file. A broken main
        // picture is caught in the loop below instead.
        if (brokenImage.rfind("Splash/", 0) == 0) write("Images/" + brokenImage, {'b', 'a', 'd'});
        for (int i = 0; i < mainImages; ++i) {
            const std::string name = "Main" + std::to_string(100 + i) + ".png";
            // With six main pictures the names run Main100.png to Main105.png, so "Main102.png"
            // replaces the third with text that is not a picture.
            if (name == brokenImage)
                write("Images/" + name, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
            else
                write("Images/" + name, EncodePng(small));
        }
    }
    // Errors are swallowed so that a failed removal cannot throw out of the destructor.
    ~TInstallation()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Folder() const { return folder_.string() + "/"; }

private:
    // Writes raw bytes in binary mode, whether they are an encoded picture or a few stray
    // characters.
    void write(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(folder_ / path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path folder_;
};

class Game : public ::testing::Test {
protected:
    // Every call builds a new form on the same fixture members. A second Start sees the save
    // files, clock and messages of the first.
    void Start(const TInstallation& installation, TFormWindow* window = nullptr)
    {
        form = std::make_unique<TFormMain>(TFormMainContext{
            .Screen = headless.Screen,
            .Clock = clock,
            .Audio = audio,
            .SaveFiles = saves,
            .Environment = [](const std::string& name) -> std::optional<std::string> {
                // Only XDG_DATA_HOME is answered, and the save folder is derived from it as
                // "/saves/Verdalune DE/".
                if (name == "XDG_DATA_HOME") return "/saves";
                return std::nullopt;
            },
            .ProgramFolder = installation.Folder(),
            .ShowMessage = [this](const std::string& message) { messages.push_back(message); },
            .Window = window,
            .ErrorLog = &errors,
        });
        // An ASSERT in a helper returns from this helper only. The test itself goes on after a
        // failed creation, marked as failed.
        ASSERT_TRUE(form->FormCreate());
        form->FormShow();
    }
    // Frames until the condition holds; the number run, or -1 after `limit`.
    int RunUntil(const std::function<bool()>& condition, int limit = 2000)
    {
        // Frames count from 1, so a condition met by the very first tick gives 1, as the click
        // tests expect.
        for (int frame = 1; frame <= limit; ++frame) {
            form->OmegaTimer1Timer();
            if (condition()) return frame;
        }
        return -1;
    }
    void RunToSplash()
    {
        // RunUntil gives -1 when the 2000 frames run out, so a positive result means the splash
        // was reached.
        ASSERT_GT(RunUntil([&] { return form->Scene() == gsSplash; }), 0);
    }

    THeadless headless;
    TFakeClock clock;
    TNullAudio audio;
    TMemorySaveFiles saves;
    std::vector<std::string> messages;
    std::ostringstream errors;
    std::unique_ptr<TFormMain> form;
};

TEST_F(Game, StartsOnTheLogosWithFreshSaveFiles)
{
    TInstallation installation(3);
    Start(installation);
    EXPECT_EQ(form->Scene(), gsCompanyLogos);
    EXPECT_EQ(form->SaveFolder(), "/saves/Verdalune DE/");
    for (const char* file : {"Options.dat", "Names.dat", "HighScores.dat"})
        EXPECT_TRUE(saves.Files.count(std::string("/saves/Verdalune DE/") + file)) << file;
    EXPECT_TRUE(form->Session().NoPlayers);
    // Only CompanyLogo1 and CompanyLogo2 exist, so the card count follows the installed files.
    EXPECT_EQ(form->CompanyLogos().LogoCount, 2);   // no third card installed
    // Four steps for three main pictures: one more than the pictures themselves. The splash test
    // shows this last step waiting for the title.
    EXPECT_EQ(form->LoadingBar().ImageCountToLoad, 4);
    EXPECT_TRUE(form->OmegaTimer1().Enabled());
    EXPECT_TRUE(messages.empty());
}

// Start is not used here because FormCreate is expected to throw rather than return.
TEST_F(Game, WithoutImagesStartUpNamesWhatIsMissing)
{
    const fs::path empty = fs::temp_directory_path() / "verdalune-no-install";
    fs::create_directories(empty);
    form = std::make_unique<TFormMain>(TFormMainContext{
        .Screen = headless.Screen, .Clock = clock, .Audio = audio, .SaveFiles = saves,
        .Environment = [](const std::string&) -> std::optional<std::string> { return "/saves"; },
        .ProgramFolder = empty.string() + "/", .ShowMessage = [](const std::string&) {}, .Window = nullptr,
        .ErrorLog = &errors});
    try {
        form->FormCreate();
        // Reached only if FormCreate comes back without throwing.
        FAIL() << "start-up went on without images";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("game_data"), std::string::npos) << error.what();
    }
    fs::remove_all(empty);
}

// With no environment value at all, no save folder can be made. FormCreate returns false after
// showing exactly one message.
TEST_F(Game, WithoutASaveHomeStartUpStopsAfterTheMessage)
{
    TInstallation installation(1);
    form = std::make_unique<TFormMain>(TFormMainContext{
        .Screen = headless.Screen, .Clock = clock, .Audio = audio, .SaveFiles = saves,
        .Environment = [](const std::string&) -> std::optional<std::string> { return std::nullopt; },
        .ProgramFolder = installation.Folder(),
        .ShowMessage = [this](const std::string& message) { messages.push_back(message); }, .Window = nullptr,
        .ErrorLog = &errors});
    EXPECT_FALSE(form->FormCreate());
    EXPECT_EQ(messages, std::vector<std::string>{kSaveFolderAccessMessage});
}

TEST_F(Game, LogosRunTheirSequenceAndAClickEndsAHold)
{
    TInstallation installation(2);
    Start(installation);
    // Logo 1 fades in (255 / 6 -> 43 frames), holds 750 ms (25 frames); logo 2 likewise with 950 ms.
    const int firstDone = RunUntil([&] { return form->CompanyLogos().Current() == 2; });
    // 43 fade frames plus 25 hold frames end logo 1 at frame 68.
    EXPECT_EQ(firstDone, 43 + 25);
    // A click once logo 2 is fully in ends its hold at the next frame.
    EXPECT_EQ(RunUntil([&] { return form->CompanyLogos().LogoAlpha(2) == 255; }), 43);
    // The click lands after logo 2 reaches full alpha, within its hold, so the very next frame
    // leaves for the splash.
    form->MouseDown(kMouseLeft, 10, 10);
    EXPECT_EQ(RunUntil([&] { return form->Scene() == gsSplash; }), 1);
    // The splash music is on its way as soon as the logos end.
    EXPECT_EQ(form->MusicBox().NextTrack(), TMusicBox::TrackOfKind(0));
    EXPECT_EQ(form->MusicBox().FadeState(), TMusicFadeState::FadingOut);
    // 100 matches the width of the fill picture the installation writes.
    EXPECT_EQ(form->LoadingBar().FillWidth, 100);
}

TEST_F(Game, SplashLoadsEveryImageAFewPerFrameThenFillsWhenTheTitleIsIn)
{
    TInstallation installation(10);
    Start(installation);
    RunToSplash();
    const int before = form->OmegaImageList1().Count();
    TLoadingBar& bar = form->LoadingBar();
    // 32 quiet frames first, then a few images per frame, each frame exactly one frame.
    EXPECT_EQ(RunUntil([&] { return bar.LoadedCount() > 0; }), 33);
    EXPECT_EQ(bar.LoadedCount(), 4);
    // Two more frames load the remaining six of the ten, and the count stays at 10 out of 11.
    EXPECT_EQ(RunUntil([&] { return form->State().MainImagesLoaded; }), 2);
    EXPECT_EQ(form->OmegaImageList1().Count(), before + 10);
    EXPECT_EQ(bar.LoadedCount(), 10);
    EXPECT_TRUE(bar.LoadingMinusOneFinished());
    EXPECT_FALSE(bar.LoadingFinished());
    // The last step waits for the title to appear.
    const int titleFrames = RunUntil([&] { return bar.LoadingFinished(); });
    EXPECT_TRUE(form->SplashLogo().Appeared());
    EXPECT_EQ(titleFrames, form->SplashLogo().AppearFrames);
    EXPECT_EQ(bar.LoadedCount(), 11);
    EXPECT_TRUE(errors.str().empty()) << errors.str();
}

TEST_F(Game, ASplashClickGoesByTransitionToTheFirstPlayerWindow)
{
    TInstallation installation(2);
    Start(installation);
    RunToSplash();
    // A click while loading does nothing.
    form->MouseDown(kMouseLeft, 400, 300);
    EXPECT_FALSE(form->SceneTransition().Active());
    ASSERT_GT(RunUntil([&] { return form->LoadingBar().LoadingFinished(); }), 0);

    std::vector<std::pair<TGameSceneValues, TGameSceneValues>> changes;
    // The controller's own handler is kept and called first, so the scene still changes. The check
    // before it shows the scene still holds the old value when the handler runs.
    auto controllerHandler = form->GameScene().OnChanged;
    form->GameScene().OnChanged = [&](TGameScene& scene, TGameSceneValues oldScene, TGameSceneValues newScene) {
        EXPECT_EQ(scene.Value(), oldScene);
        controllerHandler(scene, oldScene, newScene);
        changes.emplace_back(oldScene, newScene);
    };
    // A right click also leaves the finished splash.
    form->MouseDown(kMouseRight, 1, 1);
    EXPECT_TRUE(form->SceneTransition().IsCovering());
    // 20 frames of covering pass before the scene changes.
    EXPECT_EQ(RunUntil([&] { return form->Scene() != gsSplash; }), 20);
    EXPECT_EQ(changes, (std::vector<std::pair<TGameSceneValues, TGameSceneValues>>{{gsSplash, gsAddInitialPlayer}}));
    // Counted from the scene change, the cover lifts after 17 frames. The transition ends 38
    // frames after the change, 21 after the lift.
    EXPECT_EQ(RunUntil([&] { return !form->SceneTransition().IsCovering(); }), 17);
    EXPECT_EQ(RunUntil([&] { return !form->SceneTransition().Active(); }), 38 - 17);
    // The splash's own pictures are gone with it.
    EXPECT_EQ(form->OmegaImageList1().Find("SplashBG"), nullptr);
    EXPECT_EQ(form->OmegaImageList1().Find("CompanyLogo1"), nullptr);
}

TEST_F(Game, WithAPlayerFromLastTimeTheClickLoadsThemAndGoesToTheMenu)
{
    TInstallation installation(2);
    Start(installation);
    // The first run creates ANNA and closes. The second Start reads the same in-memory saves, so
    // it finds a player, though none is loaded yet.
    form->Session().ConfirmNewName("ANNA", true);
    form->Session().FinishAddInitialPlayer();
    form->FormClose();

    Start(installation);
    EXPECT_FALSE(form->Session().NoPlayers);
    EXPECT_FALSE(form->Session().Progress.PlayerLoaded());
    RunToSplash();
    ASSERT_GT(RunUntil([&] { return form->LoadingBar().LoadingFinished(); }), 0);
    // The player is loaded on the click itself, before the transition has run a frame.
    form->MouseDown(kMouseLeft, 400, 300);
    EXPECT_EQ(form->Session().Progress.LoadedPlayerName(), "ANNA");
    EXPECT_EQ(RunUntil([&] { return form->Scene() != gsSplash; }), 20);
    EXPECT_EQ(form->Scene(), gsMenu);
}

TEST_F(Game, ABrokenPictureEndsTheGameWithAMessageAndLosesNothing)
{
    // One broken main picture and one broken splash picture. The latter is a file the installation
    // otherwise lacks.
    for (const char* broken : {"Main102.png", "Splash/LoadingText.png"}) {
        SCOPED_TRACE(broken);
        messages.clear();
        TInstallation installation(6, broken);
        Start(installation);
        // The volume is changed only in memory. The check below shows the error path still writes
        // it to Options.dat.
        form->Session().Options.SetSFXVolume(30);   // changed in this run, not yet on disk
        EXPECT_GT(RunUntil([&] { return !form->KeepRunning(); }), 0);
        ASSERT_EQ(messages.size(), 1u);
        // The path part is stripped: "Splash/LoadingText.png" gives "LoadingText.png". For
        // "Main102.png", rfind gives npos, plus one is 0, and the whole name is kept.
        const std::string file = std::string(broken).substr(std::string(broken).rfind('/') + 1);
        EXPECT_NE(messages[0].find(file), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("game_data"), std::string::npos) << messages[0];
        EXPECT_EQ(DecodeOptions(saves.Files.at("/saves/Verdalune DE/Options.dat")).SFXVolume, 30);
        // Whatever still runs before the window goes, the file is not tried and told again.
        const int images = form->OmegaImageList1().Count();
        // 20 frames run with a condition that never holds, only to let the timer go on ticking.
        RunUntil([] { return false; }, 20);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(form->OmegaImageList1().Count(), images);
        // The form is dropped before the next installation replaces this one.
        form.reset();
    }
}

// FullScreen is set after Start, before the logos run, so the switch happens during the logo
// scene.
TEST_F(Game, TheLogosEnterFullScreenOnceWhenTheOptionsAskForIt)
{
    struct Case {
        bool optionFullScreen;
        bool refuse;
        int switches;
        bool fullScreenAfter;
        bool optionAfter;
    };
    const Case cases[] = {
        {true, false, 1, true, true},
        {false, false, 0, false, false},
        {true, true, 1, false, false},   // a refused switch leaves the option with the real mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.optionFullScreen ? (c.refuse ? "refused" : "full screen") : "windowed");
        TInstallation installation(1);
        TFakeWindow window;
        window.RefuseFullScreen = c.refuse;
        Start(installation, &window);
        // Setting the option here, after creation, is what the logos read when they decide to
        // switch.
        form->Session().Options.SetFullScreen(c.optionFullScreen);
        RunToSplash();
        EXPECT_EQ(window.Switches, c.switches);
        EXPECT_EQ(window.FullScreenNow, c.fullScreenAfter);
        EXPECT_EQ(form->Session().Options.FullScreen(), c.optionAfter);
        form.reset();
    }
}

// Losing focus stops the timer and silences both music and effects. Regaining it restores the
// volumes from the options.
TEST_F(Game, FocusLostAndRegainedAtOnceResumesPlay)
{
    TInstallation installation(1);
    Start(installation);
    form->FocusLost();
    EXPECT_FALSE(form->OmegaTimer1().Enabled());
    EXPECT_EQ(form->MusicBox().Volume(), 0);
    EXPECT_EQ(form->SFXPlayer().Volume(), 0);
    form->FocusGained();   // at once, well within 100 ms
    EXPECT_TRUE(form->OmegaTimer1().Enabled());
    EXPECT_EQ(form->MusicBox().Volume(), form->Session().Options.MusicVolume());
    EXPECT_EQ(form->SFXPlayer().Volume(), form->Session().Options.SFXVolume());
}

}  // namespace
