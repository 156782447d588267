// Where the saves go: the base folder from the environment, creating the folders, and the
// numbered fallback when the player list cannot be written.
#include "MemorySaveFiles.h"
#include "controller/SaveFolders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Turns a map into the lookup the folder functions take: a name missing from the map is unset,
// unlike one set to an empty string; the lambda captures the map by value, so it outlives the
// call.
TEnvironment environmentOf(std::map<std::string, std::string> values)
{
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

TEST(SaveFolder, BaseFolderFromTheEnvironment)
{
    struct Case {
        std::map<std::string, std::string> environment;
        const char* base;
    };
    // XDG_DATA_HOME is used only when set, non-empty and absolute; otherwise HOME with
    // .local/share/ appended is taken, and a missing trailing slash is added either way.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/anna"}}, "/data/"},
        {{{"XDG_DATA_HOME", "/data/"}}, "/data/"},
        {{{"HOME", "/home/anna"}}, "/home/anna/.local/share/"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/anna/"}}, "/home/anna/.local/share/"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/anna"}}, "/home/anna/.local/share/"},
    };
    for (const Case& c : cases) EXPECT_EQ(FindSaveBaseFolder(environmentOf(c.environment)), c.base);
    // SaveFolderIn appends the game's folder name to the base.
    EXPECT_EQ(SaveFolderIn("/data/"), "/data/Verdalune DE/");
    try {
        // With HOME empty and XDG_DATA_HOME unset no base folder exists, and the error carries the
        // text shown to the player.
        FindSaveBaseFolder(environmentOf({{"HOME", ""}}));
        FAIL() << "no folder found";
    } catch (const TSaveFolderError& error) {
        EXPECT_STREQ(error.what(), "Error: could not access game save folder.");
    }
}

TEST(SaveFolder, CreatesMissingFoldersAndTellsWhatFailed)
{
    TMemorySaveFiles files;
    std::vector<std::string> messages;
    const auto show = [&](const std::string& m) { messages.push_back(m); };
    // Folders that exist or can be created produce no message.
    CreateSaveFolders(files, "/data/", "/data/Verdalune DE/", show);
    EXPECT_TRUE(files.FolderExists("/data/Verdalune DE/"));
    EXPECT_TRUE(messages.empty());

    TMemorySaveFiles broken;
    // NoCreate makes creating these folders fail; each failure gets its own numbered message, in
    // the order the base folder and then the game folder are tried.
    broken.NoCreate = {"/data", "/data/Verdalune DE"};
    CreateSaveFolders(broken, "/data/", "/data/Verdalune DE/", show);
    EXPECT_EQ(messages, (std::vector<std::string>{"Error: could not create game save folder. (#1)",
                                                  "Error: could not create game save folder. (#2)"}));
}

TEST(SaveFolder, ReadOnlyPlayerListMovesToNumberedSubfolders)
{
    const std::string folder = "/data/Verdalune DE/";
    TMemorySaveFiles files;
    files.Folders.insert("/data/Verdalune DE");
    // With no Names.dat yet the folder counts as usable.
    EXPECT_EQ(EnsureSaveFolderAccess(files, folder), folder) << "no list yet: usable";

    files.Files[folder + "Names.dat"] = {};
    EXPECT_EQ(EnsureSaveFolderAccess(files, folder), folder);

    // A read-only Names.dat makes the folder unusable, so the first numbered subfolder is created
    // and chosen.
    files.ReadOnly.insert(folder + "Names.dat");
    EXPECT_EQ(EnsureSaveFolderAccess(files, folder), folder + "1/");
    EXPECT_TRUE(files.FolderExists(folder + "1/")) << "created";

    files.Files[folder + "1/Names.dat"] = {};
    files.ReadOnly.insert(folder + "1/Names.dat");
    // When subfolder 1's list is read-only too, the search moves on to 2.
    EXPECT_EQ(EnsureSaveFolderAccess(files, folder), folder + "2/");

    files.ReadOnly.erase(folder + "1/Names.dat");
    // Each call searches from 1 again, so a subfolder that has become usable wins over 2.
    EXPECT_EQ(EnsureSaveFolderAccess(files, folder), folder + "1/") << "an existing usable subfolder is taken";

    TMemorySaveFiles stuck;
    stuck.Files[folder + "Names.dat"] = {};
    stuck.ReadOnly.insert(folder + "Names.dat");
    // When none of the subfolders 1 to 9999 can be created, the original folder is returned rather
    // than an error.
    for (int n = 1; n <= 9999; ++n) stuck.NoCreate.insert(folder + std::to_string(n));
    EXPECT_EQ(EnsureSaveFolderAccess(stuck, folder), folder) << "nothing better found";
}

TEST(SaveFolder, StartUpSteps)
{
    TMemorySaveFiles files;
    std::vector<std::string> messages;
    const auto show = [&](const std::string& m) { messages.push_back(m); };
    // PrepareSaveFolder finds the base, creates the folders and returns the game folder.
    EXPECT_EQ(PrepareSaveFolder(files, environmentOf({{"HOME", "/home/anna"}}), show),
              "/home/anna/.local/share/Verdalune DE/");
    EXPECT_TRUE(files.FolderExists("/home/anna/.local/share/Verdalune DE"));
    // With an empty environment it returns nullopt and shows the access error once.
    EXPECT_EQ(PrepareSaveFolder(files, environmentOf({}), show), std::nullopt);
    EXPECT_EQ(messages, (std::vector<std::string>{"Error: could not access game save folder."}));
}

}  // namespace
