// The story scene on the real controller: the opening strip on the first Play, skip and the
// strip's end to the map, the ending's done to the heroine's island, each strip's pictures
// loaded on entering and freed on leaving, and the music of each.
#include "MenuGame.h"

#include "controller/PlayerRecordClass.h"
#include "engine/ImageTable.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The menus' installation with the pictures of strips 1, 2 and 6, the story's buttons at their
// true size (where they can be clicked) and the corner panel.
std::string makeStoryInstallation()
{
    const fs::path folder = fs::temp_directory_path() / ("verdalune-story-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(MenuInstallationFolder(), folder, fs::copy_options::recursive);
    const auto picture = [&](std::string_view name, int width, int height) {
        const TImageRow& row = *FindImageRow(name);
        const TPixels pixels = MakePixels(width, height, [](int, int) { return TRgba{90, 60, 200, 255}; });
        writeFile(folder / std::string(ImageFolderPath(row.Folder)) /
                      (std::string(row.Name) + std::string(ImageFileExtension(row.FileType))),
                  row.FileType == ftJpeg ? EncodeJpeg(pixels) : EncodePng(pixels));
    };
    for (int strip : {1, 2, 6})
        for (int k = 1; k <= StoryPictureCount(strip); ++k) picture(StoryPictureName(strip, k), 8, 8);
    for (std::string_view button : {Img("StorySkipButton"), Img("StoryDoneButton")}) picture(button, 110, 126);
    picture(Img("CornerRightPanel"), 8, 8);
    picture(Img("StoryBG"), 8, 8);
    return folder.string() + "/";
}

const std::string& storyInstallation()
{
    static const struct TOwner {
        std::string Folder = makeStoryInstallation();
        ~TOwner()
        {
            std::error_code ignored;
            fs::remove_all(Folder, ignored);
        }
    } owner;
    return owner.Folder;
}

class StoryFlow : public MenuGame {
public:
    // ANNA, on the settled menu; `seenOpening` as her save says.
    void StartWith(bool seenOpening)
    {
        TPlayerRecord record = NewPlayerRecord();
        record.RelaxedMode = rmNo;
        record.StorySeen[0] = seenOpening;
        SavedPlayers({"ANNA"});
        saves.Files[std::string(kSaveFolder) + "ANNA.sav"] = EncodePlayerRecord(record);
        Start(storyInstallation());
        ToMenu();
    }
    // Until the strip plays with its corner panel in place, if it has one yet.
    void SettleInStory(int strip)
    {
        ASSERT_GT(RunUntil([&] {
            return form->Scene() == gsStory && !form->SceneTransition().Active() &&
                   form->Panels().CornerRight.Phase() != TPanelMover::TPhase::Showing;
        }),
                  0)
            << "now on " << form->Scene();
        EXPECT_EQ(form->ComicStrips().Strip(), strip);
        EXPECT_TRUE(form->ComicStrips().Active());
        EXPECT_NE(form->OmegaImageList1().Find(StoryPictureName(strip, 1)), nullptr) << "the strip's pictures came";
    }
    void SettleOn(TGameSceneValues scene, int limit = 3000)
    {
        ASSERT_GT(RunUntil([&] { return form->Scene() == scene && !form->SceneTransition().Active(); }, limit), 0)
            << "now on " << form->Scene();
    }
    bool PicturesOf(int strip)
    {
        for (int k = 1; k <= StoryPictureCount(strip); ++k)
            if (form->OmegaImageList1().Find(StoryPictureName(strip, k))) return true;
        return false;
    }
    int Track() const { return form->MusicBox().CurrentTrack(); }
};

TEST_F(StoryFlow, TheFirstPlayTellsTheOpeningStripWhichSkipEndsOnTheMap)
{
    StartWith(false);
    Click(Menus().MainMenu.Play);
    SettleInStory(1);
    EXPECT_TRUE(form->State().StorySeen[0]);
    EXPECT_EQ(Track(), TMusicBox::TrackOfKind(mkStory));
    EXPECT_TRUE(form->StorySkip().Visible);
    EXPECT_FALSE(form->StoryDone().Visible);
    // The narrator begins under the first picture.
    ASSERT_GT(RunUntil([&] { return !form->StoryNarration().Line(1).empty(); }), 0);
    EXPECT_EQ(form->StoryNarration().Line(1), std::string(StoryNarration(1, 1).substr(0, StoryNarration(1, 1).find('|'))));

    Click(form->StorySkip());
    SettleOn(gsMap);
    EXPECT_FALSE(PicturesOf(1)) << "the strip's pictures are freed on leaving";
    EXPECT_FALSE(form->ComicStrips().Active());
    EXPECT_TRUE(form->StoryNarration().Line(1).empty());

    // Told once: the next Play goes straight to the map.
    form->GoToScene(gsMenu);
    SettleOn(gsMenu);
    Settle(gsMenu);
    Click(Menus().MainMenu.Play);
    SettleOn(gsMap);
}

TEST_F(StoryFlow, AnIslandsStripEndsOnTheMapByItself)
{
    StartWith(true);
    form->EntryPoints.PlayStory(2);
    SettleInStory(2);
    EXPECT_EQ(Track(), TMusicBox::TrackOfKind(mkStory));
    int narrations = 0;
    ASSERT_GT(RunUntil([&] {
        narrations = std::max(narrations, form->ComicStrips().Narration());
        return form->Scene() == gsMap && !form->SceneTransition().Active();
    }),
              0);
    EXPECT_EQ(narrations, StoryNarrationCount(2)) << "every narration was told before the map";
    EXPECT_FALSE(PicturesOf(2));
}

TEST_F(StoryFlow, TheEndingHasNoSkipAndItsDoneLeadsToTheHeroinesIsland)
{
    StartWith(true);
    form->EntryPoints.PlayStory(6);
    SettleInStory(6);
    EXPECT_EQ(Track(), TMusicBox::TrackOfKind(mkVictory));
    EXPECT_FALSE(form->StorySkip().Visible);
    EXPECT_FALSE(form->StoryDone().Visible);
    EXPECT_EQ(form->Panels().CornerRight.Phase(), TPanelMover::TPhase::Hidden) << "no button, no panel yet";

    // The last words bring done and its panel; the last picture stays.
    ASSERT_GT(RunUntil([&] { return form->StoryDone().Visible; }, 4000), 0);
    EXPECT_EQ(form->ComicStrips().Narration(), StoryNarrationCount(6));
    EXPECT_EQ(form->Panels().CornerRight.Phase(), TPanelMover::TPhase::Showing);
    Frames(600);
    EXPECT_EQ(form->Scene(), gsStory) << "the ending waits for the player";
    EXPECT_TRUE(form->ComicStrips().LastPicture());

    Click(form->StoryDone());
    SettleOn(gsElowaIsland);
    EXPECT_EQ(form->State().IslandReturnMode, 0);
    EXPECT_FALSE(PicturesOf(6));
}

}  // namespace
