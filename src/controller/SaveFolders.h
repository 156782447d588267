// The save folder: where it is, creating it, and moving to a numbered subfolder when the
// player list there cannot be written.
#pragma once

#include "platform/PlatformError.h"

#include <functional>
#include <optional>
#include <string>

class TSaveFiles;

constexpr const char* kSaveFolderAccessMessage = "Error: could not access game save folder.";
constexpr const char* kSaveBaseFolderCreateMessage = "Error: could not create game save folder. (#1)";
constexpr const char* kSaveFolderCreateMessage = "Error: could not create game save folder. (#2)";

// No home for the saves at all: start-up cannot go on.
class TSaveFolderError : public TFileError {
public:
    using TFileError::TFileError;
};

using TEnvironment = std::function<std::optional<std::string>(const std::string& name)>;

// $XDG_DATA_HOME when it is an absolute path, else $HOME + "/.local/share"; ends with '/'.
// Throws TSaveFolderError (kSaveFolderAccessMessage) when neither gives a folder.
std::string FindSaveBaseFolder(const TEnvironment& environment);
// The game's own folder inside the base folder, ending with '/'.
std::string SaveFolderIn(const std::string& saveBaseFolder);

// Creates the base folder, then the save folder, each when missing. A failure shows its
// message through `showMessage` and start-up goes on.
void CreateSaveFolders(TSaveFiles& files, const std::string& saveBaseFolder, const std::string& saveFolder,
                       const std::function<void(const std::string& message)>& showMessage);

// Start-up's steps in order: the base folder, both folders created, a usable folder chosen.
// Nothing when there is no base folder: the access message was shown and start-up ends.
std::optional<std::string> PrepareSaveFolder(TSaveFiles& files, const TEnvironment& environment,
                                             const std::function<void(const std::string& message)>& showMessage);

// The folder to save in: `saveFolder` itself when its "Names.dat" is missing or can be
// opened for reading and writing, else the first of its subfolders "1/", "2/" … "9999/"
// that is missing (and is then created) or usable; `saveFolder` when none is.
std::string EnsureSaveFolderAccess(TSaveFiles& files, const std::string& saveFolder);
