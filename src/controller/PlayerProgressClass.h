// Loading, saving and deleting a player's progress file (name + ".sav") and picture
// (name + ".bmp"). Progress is only ever written under the name it was loaded for.
#pragma once

#include "PlayerRecordClass.h"
#include "PlayerRecordOwners.h"
#include "SaveFileAccess.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TSaveFiles;

class TPlayerProgress {
public:
    TPlayerProgress(TSaveFiles& files, std::string saveFolder, TPlayerRecordOwners& owners);

    TPlayerRecord PlayerRecord;
    TPlayerRecord DefaultPlayerRecord = NewPlayerRecord();
    // The progress file of the current player could not be read: they start afresh and are told.
    bool ProfileCorrupt = false;
    TSaveFileErrorEvent OnFileError;
    // Raised after every block was handed out, for what depends on several of them (the
    // island's butterflies and fairies follow the shop).
    std::function<void(const TPlayerRecord& record)> OnProgressLoaded;

    // Once at start-up, after every owner registered: a new player starts as the features start.
    void BuildDefaultPlayerRecord();
    // Every owner's block into PlayerRecord; unowned blocks and the padding keep their values.
    void BuildPlayerRecord();

    // Makes `name` the loaded player: reads their file (a missing one gives the default record),
    // hands every block out and remembers the name for saving. A file that cannot be used is
    // kept aside as name + ".sav.bad" and sets ProfileCorrupt. An empty or impossible name
    // loads nobody.
    void LoadPlayerProgress(const std::string& name);
    // Builds the record and writes it under the loaded player's name; false when nobody is
    // loaded or the write failed (reported).
    bool SavePlayerProgress();
    // Deletes the player's progress and picture; deleting the loaded player stops saving for them.
    void DeletePlayer(const std::string& name);

    bool PlayerLoaded() const { return !loadedName_.empty(); }
    const std::string& LoadedPlayerName() const { return loadedName_; }
    bool HasProgressFile(const std::string& name) const;
    // The island picture's bytes when the player has one.
    std::optional<std::vector<std::uint8_t>> ReadPlayerPicture(const std::string& name) const;

    std::string ProgressPath(const std::string& name) const;
    std::string PicturePath(const std::string& name) const;

private:
    bool readRecord(const std::string& path, TPlayerRecord& record);
    TSaveFiles& files_;
    std::string saveFolder_;
    TPlayerRecordOwners& owners_;
    std::string loadedName_;
    // The loaded player's unreadable file is still in place: nothing may be written over it.
    bool badFileInPlace_ = false;
};
