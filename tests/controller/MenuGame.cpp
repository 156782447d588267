/*
 * Builds the world the menu tests run in and the hands that drive it. A temporary folder of flat
 * pictures is generated once per test program from the image table, each at the size the game
 * expects wherever size matters, and is removed when the program exits. MenuGame's helpers start
 * the controller on that folder, fill the in-memory save folder and then push frames, mouse events
 * and keys into the form. SavedPlayers must run before Start, because the saves are read while the
 * form is created. Start must run before anything that touches `form`. Every frame-driving helper
 * ends in RunUntil or Frames, which call the form's timer handler once per frame.
 */
#include "MenuGame.h"

#include "controller/GameOptionsClass.h"
#include "controller/NameListClass.h"
#include "engine/ImageTable.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// Fully transparent, so a picture left at this colour adds nothing to the pixels that
// pictureBehind reads.
constexpr TRgba kClear{0, 0, 0, 0};

// One entry per file that makeInstallation writes. The name is looked up in the image table for
// the folder, the file type and, when TrueSize is set, the size.
struct TPicture {
    std::string_view Name;
    TRgba Colour = kClear;
    // At the image table's size: controls, whose size is where they can be clicked, and the
    // pictures whose pixels the tests read. Every other picture is only drawn: 8 x 8 will do,
    // and keeps the frames quick.
    bool TrueSize = false;
    int Width = 8, Height = 8;   // otherwise
};

// Every name here must have a row in the image table, because makeInstallation dereferences the
// lookup result without checking it.
const TPicture kPictures[] = {
    {Img("CompanyLogo1")},
    {Img("CompanyLogo2")},
    {Img("WhiteRect")},
    {Img("SplashBG")},
    {Img("LoadingBarFill"), kClear, true},
    {Img("GlobalFontWhite"), kClear, true},
    {Img("GlobalFontYellow"), kClear, true},
    {Img("BlackRect"), {0, 0, 0, 255}},
    {Img("OptionsWindow")},
    {Img("CheckBoxSound"), kClear, true},
    {Img("CheckBoxMusic"), kClear, true},
    {Img("CheckBoxFullscreen"), kClear, true},
    {Img("CheckBoxTutorial"), kClear, true},
    {Img("VolumeBar")},
    {Img("VolumeFill"), kClear, true},
    {Img("VolumeMinusButton"), kClear, true},
    {Img("VolumePlusButton"), kClear, true},
    {Img("CreditsButton"), kClear, true},
    {Img("ConfirmWindow")},
    {Img("WindowOKButton"), kClear, true},
    {Img("WindowCancelButton"), kClear, true},
    {Img("WindowYesButton"), kClear, true},
    {Img("WindowNoButton"), kClear, true},
    {Img("WindowDoneButton"), kClear, true},
    {Img("InfoWindow")},
    {Img("ElowaIslandBGTop")},
    {Img("ElosGlobalShadow")},
    {Img("ElosGlobalShine")},
    {Img("MovingClouds")},
    {Img("HelpPrevButton"), kClear, true},
    {Img("HelpNextButton"), kClear, true},
    {Img("ButtonMask")},
    {Img("MenuPanel")},
    {Img("MenuPanel_Top")},
    {Img("WelcomePanel")},
    {Img("PlayButton"), kClear, true},
    {Img("OptionsButton"), kClear, true},
    {Img("TrophiesButton"), kClear, true},
    {Img("HighScoresButton"), kClear, true},
    {Img("HelpButton"), kClear, true},
    {Img("ExitButton"), kClear, true},
    {Img("ChangePlayerLink"), kClear, true},
    {Img("PlayShine")},
    {Img("NameListWindow"), kNameListColour, true},
    {Img("NameListSelection")},
    {Img("NameListNewButton"), kClear, true},
    {Img("NameListDeleteButton"), kClear, true},
    {Img("AddNameWindow")},
    {Img("HighScoreLine")},
    {Img("ElowaIslandBG"), kIslandColour, false, 104, 304},   // just past the pixel the tests read
    {Img("Help0")},
    {Img("Trophies"), kClear, true},   // the cabinet's hit boxes come from its tiles
    {Img("TrophyBG")},
    {Img("TrophyToolTip")},
    {Img("TrophiesShine")},
    {Img("Help1")},
    {Img("Help2")},
    {Img("MapBG")},
    {Img("LevelSelBG")},
    {Img("MapMenuButton"), kClear, true},
    {Img("MapEnterButton"), kClear, true},
    {Img("LevelSelMapButton"), kClear, true},
    {Img("LevelSelPlayButton"), kClear, true},
    {Img("GameBG1")},   // the level picture under the in-game windows
};

// Creates any missing parent folders first, so each image subfolder appears the first time one of
// its pictures is written. The bytes are written unchanged in binary mode.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The folder name carries the process id, so test programs running side by side get separate
// folders. Anything left behind by an earlier run with the same id is removed first.
std::string makeInstallation()
{
    const fs::path folder = fs::temp_directory_path() / ("verdalune-menus-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    for (const TPicture& picture : kPictures) {
        const TImageRow& row = *FindImageRow(picture.Name);
        // For a TrueSize row the size is the tile grid. For example, 4 columns of 32-pixel tiles
        // give a width of 128; every other picture takes the Width and Height of its entry.
        const int width = picture.TrueSize ? row.Columns * row.TileWidth : picture.Width;
        const int height = picture.TrueSize ? row.Rows * row.TileHeight : picture.Height;
        const TPixels pixels = MakePixels(width, height, [&](int, int) { return picture.Colour; });
        const fs::path path = folder / std::string(ImageFolderPath(row.Folder)) /
                              (std::string(row.Name) + std::string(ImageFileExtension(row.FileType)));
        // Each file is encoded in the format its row declares, so the controller decodes every
        // file as it would the real one.
        writeFile(path, row.FileType == ftJpeg ? EncodeJpeg(pixels) : EncodePng(pixels));
    }
    // Returned with a trailing slash, in the same form the tests use when they pass their own
    // ProgramFolder.
    return folder.string() + "/";
}

// Ties the folder's lifetime to a static object. The destructor uses the error_code overload, so a
// failed removal at program exit throws nothing out of the destructor.
struct TInstallationOwner {
    std::string Folder = makeInstallation();
    ~TInstallationOwner()
    {
        std::error_code ignored;
        fs::remove_all(Folder, ignored);
    }
};

}  // namespace

const std::string& MenuInstallationFolder()
{
    // A function-local static is built on the first call only, so every test in the program shares
    // one installation.
    static const TInstallationOwner owner;
    return owner.Folder;
}

void MenuGame::Start(const std::string& programFolder)
{
    // The form is built with references to the fixture's clock, saves, window and error stream, so
    // those must outlive `form`.
    form = std::make_unique<TFormMain>(TFormMainContext{
        .Screen = headless.Screen,
        .Clock = clock,
        .Audio = recordingAudio ? *recordingAudio : static_cast<TAudioBackend&>(audio),
        .SaveFiles = saves,
        .Environment = [](const std::string& name) -> std::optional<std::string> {
            // Only this variable is answered. It points at "/saves", the folder SavedPlayers
            // registers, so the saves resolve under kSaveFolder.
            if (name == "XDG_DATA_HOME") return "/saves";
            return std::nullopt;
        },
        .ProgramFolder = programFolder,
        .ShowMessage = [this](const std::string& message) { messages.push_back(message); },
        .Window = &window,
        .ErrorLog = &errors,
    });
    // A failed ASSERT only returns from Start, not from the calling test. FormShow is skipped in
    // that case.
    ASSERT_TRUE(form->FormCreate());
    form->FormShow();
}

void MenuGame::SavedPlayers(const std::vector<std::string>& names, int playerIndex)
{
    // Names fill the slots from the first one onward. Slots with no name keep their default value,
    // so {"", "", "ANNA"} puts ANNA in the third slot.
    TNameSlots slots{};
    for (std::size_t i = 0; i < names.size(); ++i) slots[i] = names[i];
    // Both the parent folder and the game's own folder are registered, so the save store finds
    // every folder on the path to kSaveFolder.
    saves.Folders.insert("/saves");
    saves.Folders.insert("/saves/Verdalune DE");
    saves.Files[std::string(kSaveFolder) + "Names.dat"] = EncodeNames(slots);
    TOptionValues options;
    options.PlayerIndex = playerIndex;
    // The options always start in windowed mode, matching TFakeWindow's initial FullScreenNow of
    // false.
    options.FullScreen = false;
    saves.Files[std::string(kSaveFolder) + "Options.dat"] = EncodeOptions(options);
}

int MenuGame::RunUntil(const std::function<bool()>& condition, int limit)
{
    // The condition is checked only after each tick, never before the first one. A condition that
    // is already true therefore still costs one frame and returns 1.
    for (int frame = 1; frame <= limit; ++frame) {
        form->OmegaTimer1Timer();
        if (condition()) return frame;
    }
    return -1;
}

void MenuGame::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame) form->OmegaTimer1Timer();
}

void MenuGame::Settle(TGameSceneValues scene)
{
    const auto moving = [](const TGameMenuWindow& window) {
        return window.Phase() == TGameMenuWindow::TPhase::Showing || window.Phase() == TGameMenuWindow::TPhase::Hiding;
    };
    const auto sliding = [](const TPanelMover& panel) {
        return panel.Phase() == TPanelMover::TPhase::Showing || panel.Phase() == TPanelMover::TPhase::Hiding;
    };
    // RunUntil returns -1 on timeout, so comparing its result with 0 turns a timeout into a
    // failure. The scene must match, no iris may be active, and no panel or window may be sliding,
    // so a scene reached mid-slide does not count.
    ASSERT_GT(RunUntil([&] {
        TMenuControls& menus = Menus();
        TScenePanels& panels = form->Panels();
        return form->Scene() == scene && !form->SceneTransition().Active() && !sliding(panels.Menu) &&
               !sliding(panels.Welcome) && !sliding(panels.Trophy) && !moving(menus.NameList.Window) &&
               !moving(menus.AddName.Window) && !moving(menus.Options.Window) && !moving(menus.HighScores.Window) &&
               !moving(menus.Credits.Window) && !moving(menus.Confirm.Window());
    }),
              0)
        << "never settled on scene " << scene << ", now on " << form->Scene();
}

void MenuGame::ThroughTheSplash()
{
    // The press is repeated every frame until the splash scene is reached.
    ASSERT_GT(RunUntil([&] {
        form->MouseDown(kMouseLeft, 10, 10);   // cuts each logo's hold short
        return form->Scene() == gsSplash;
    }),
              0);
    // Waits for the loading bar to finish, because the click that leaves the splash is taken only
    // once loading is done.
    ASSERT_GT(RunUntil([&] { return form->LoadingBar().LoadingFinished(); }), 0);
    form->MouseDown(kMouseLeft, 400, 300);
}

void MenuGame::ToFirstPlayerWindow()
{
    ThroughTheSplash();
    Settle(gsAddInitialPlayer);
}

void MenuGame::ToMenu()
{
    ThroughTheSplash();
    Settle(gsMenu);
}

void MenuGame::MoveOnto(const TGameButton& button)
{
    // The middle uses integer division. For example, Left 100 and Width 51 give x = 125.
    form->MouseMove(button.Left + button.Width / 2, button.Top + button.Height / 2);
}

void MenuGame::Click(const TGameButton& button)
{
    ClickAt(button.Left + button.Width / 2, button.Top + button.Height / 2);
}

void MenuGame::ClickAt(int x, int y)
{
    // The pointer is moved first, so the control under it is hovered before the press arrives, as
    // it would be under a real mouse.
    form->MouseMove(x, y);
    form->MouseDown(kMouseLeft, x, y);
    form->MouseUp(kMouseLeft, x, y);
}

void MenuGame::Type(const std::string& cp1252)
{
    // Each byte is sent as one key press, so a cp1252 character is always a single byte and a
    // single press.
    for (char c : cp1252) form->KeyPress(c);
}

void MenuGame::Key(char key)
{
    form->KeyPress(key);
}

std::vector<std::uint8_t> MenuGame::SavedFile(const std::string& name) const
{
    // Uses at(), which throws std::out_of_range when the file was never written. Call HasSavedFile
    // first when the file may be absent.
    return saves.Files.at(std::string(kSaveFolder) + name);
}

bool MenuGame::HasSavedFile(const std::string& name) const
{
    return saves.Files.count(std::string(kSaveFolder) + name) != 0;
}

// Replaces the form's entry points with recorders. This must follow each Start, because every
// Start builds a new form with its own entry points.
void MenuGame::RecordEntryPoints()
{
    TFormMainEntryPoints& entries = form->EntryPoints;
    entries.EnterMap = [this] { entryPoints.push_back("EnterMap"); };
    // Reports success, so the caller goes on as if the level had started.
    entries.StartLevel = [this] {
        entryPoints.push_back("StartLevel");
        return true;
    };
    entries.NextDestination = [this] { entryPoints.push_back("NextDestination"); };
    entries.OpenInGameMenu = [this] { entryPoints.push_back("OpenInGameMenu"); };
}
