/*
 * Picks the save folder at start-up: an absolute base from the environment, the game's folder
 * inside it, both created when missing, then a numbered subfolder when the player list in the
 * game's folder cannot be opened for reading and writing. Only a missing base stops start-up; a
 * failed creation is shown and passed over.
 */
#include "SaveFolders.h"

#include "platform/SaveFiles.h"

namespace {

constexpr const char* kGameFolderName = "Verdalune DE";
constexpr const char* kNamesFileName = "Names.dat";
constexpr int kMaxFallbackFolders = 9999;

std::string withSlash(std::string folder)
{
    // Adds the slash only when it is absent, so "/a" and "/a/" both give "/a/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool isUsable(const TSaveFiles& files, const std::string& folder)
{
    const std::string names = folder + kNamesFileName;
    // A folder without a player list counts as usable, since one can be created there.
    return !files.FileExists(names) || files.CanReadWrite(names);
}

}  // namespace

std::string FindSaveBaseFolder(const TEnvironment& environment)
{
    // A relative data folder would depend on where the game was started from; it is ignored.
    const std::optional<std::string> dataHome = environment("XDG_DATA_HOME");
    if (dataHome && !dataHome->empty() && dataHome->front() == '/') return withSlash(*dataHome);
    const std::optional<std::string> home = environment("HOME");
    // E.g. HOME=/home/u with no usable XDG_DATA_HOME gives "/home/u/.local/share/".
    if (home && !home->empty() && home->front() == '/') return withSlash(*home) + ".local/share/";
    throw TSaveFolderError(kSaveFolderAccessMessage);
}

std::string SaveFolderIn(const std::string& saveBaseFolder)
{
    return withSlash(saveBaseFolder) + kGameFolderName + "/";
}

void CreateSaveFolders(TSaveFiles& files, const std::string& saveBaseFolder, const std::string& saveFolder,
                       const std::function<void(const std::string& message)>& showMessage)
{
    const auto create = [&](const std::string& folder, const char* message) {
        if (files.FolderExists(folder)) return;
        try {
            files.CreateFolder(folder);
        } catch (const TFileError&) {
            if (showMessage) showMessage(message);
        }
    };
    create(saveBaseFolder, kSaveBaseFolderCreateMessage);
    create(saveFolder, kSaveFolderCreateMessage);
}

std::string EnsureSaveFolderAccess(TSaveFiles& files, const std::string& saveFolder)
{
    if (isUsable(files, saveFolder)) return saveFolder;
    // A subfolder created here is taken at once; one that cannot be created is skipped, and one
    // that already exists is taken only when its own player list is usable.
    for (int n = 1; n <= kMaxFallbackFolders; ++n) {
        const std::string candidate = saveFolder + std::to_string(n) + "/";
        if (!files.FolderExists(candidate)) {
            try {
                files.CreateFolder(candidate);
                return candidate;
            } catch (const TFileError&) {
                continue;
            }
        }
        if (isUsable(files, candidate)) return candidate;
    }
    // Every candidate failed, so the original folder is used anyway.
    return saveFolder;
}

std::optional<std::string> PrepareSaveFolder(TSaveFiles& files, const TEnvironment& environment,
                                             const std::function<void(const std::string& message)>& showMessage)
{
    std::string base;
    try {
        base = FindSaveBaseFolder(environment);
    } catch (const TSaveFolderError& error) {
        if (showMessage) showMessage(error.what());
        return std::nullopt;
    }
    const std::string folder = SaveFolderIn(base);
    // Creation failures only show their message, so the access check still runs on the folder.
    CreateSaveFolders(files, base, folder, showMessage);
    return EnsureSaveFolderAccess(files, folder);
}
