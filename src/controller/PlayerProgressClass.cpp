/*
 * Reads and writes one player's progress record through the save-file helpers and moves its blocks
 * between the record and the registered owners. Loading decodes the file into PlayerRecord and
 * hands blocks out; saving collects them back and encodes. The default record fills in for a
 * missing file, an out-of-range value or a corrupt file, so BuildDefaultPlayerRecord must run
 * after the owners register. loadedName_ is the only name a save goes to, and badFileInPlace_
 * stops any write until an unreadable file has been moved aside.
 */
#include "PlayerProgressClass.h"

#include "PlayerNames.h"
#include "platform/PlatformError.h"
#include "platform/SaveFiles.h"

#include <utility>

TPlayerProgress::TPlayerProgress(TSaveFiles& files, std::string saveFolder, TPlayerRecordOwners& owners)
    : files_(files), saveFolder_(std::move(saveFolder)), owners_(owners)
{
}

void TPlayerProgress::BuildDefaultPlayerRecord()
{
    DefaultPlayerRecord = NewPlayerRecord();
    owners_.Collect(DefaultPlayerRecord);
}

void TPlayerProgress::BuildPlayerRecord()
{
    owners_.Collect(PlayerRecord);
}

std::string TPlayerProgress::ProgressPath(const std::string& name) const
{
    return PlayerFilePath(saveFolder_, name, ".sav");
}

std::string TPlayerProgress::PicturePath(const std::string& name) const
{
    return PlayerFilePath(saveFolder_, name, ".bmp");
}

// Always sets record: true with the defaults when no file exists, true with the decoded values, or
// false with the defaults when the file is short or TFileError is thrown.
bool TPlayerProgress::readRecord(const std::string& path, TPlayerRecord& record)
{
    try {
        const auto bytes = ReadSaveFile(files_, path);
        if (!bytes) {
            record = DefaultPlayerRecord;
            return true;
        }
        // Checked here so the error names the path; DecodePlayerRecord would throw for the same
        // case without it.
        if (bytes->size() < static_cast<std::size_t>(kPlayerRecordSize))
            throw TFileError(path + " holds " + std::to_string(bytes->size()) + " bytes, a player's progress has " +
                             std::to_string(kPlayerRecordSize));
        record = DecodePlayerRecord(*bytes, DefaultPlayerRecord);
        return true;
    } catch (const TFileError&) {
        // Not reported here: the player is told by the corruption notice when they press Play.
        record = DefaultPlayerRecord;
        return false;
    }
}

void TPlayerProgress::LoadPlayerProgress(const std::string& name)
{
    ProfileCorrupt = false;
    badFileInPlace_ = false;
    loadedName_.clear();
    if (!IsStorableName(name)) return;
    const std::string path = ProgressPath(name);
    if (!readRecord(path, PlayerRecord)) {
        ProfileCorrupt = true;
        // If the bad file cannot be moved aside it stays, and the flag keeps SavePlayerProgress
        // from writing over it.
        badFileInPlace_ = !KeepBadFileAside(files_, path, OnFileError);
    }
    // Owners are given the record even after a failed read, so every feature starts from the
    // defaults.
    owners_.HandOut(PlayerRecord);
    if (OnProgressLoaded) OnProgressLoaded(PlayerRecord);
    loadedName_ = name;
}

bool TPlayerProgress::SavePlayerProgress()
{
    if (!PlayerLoaded()) return false;
    const std::string path = ProgressPath(loadedName_);
    if (badFileInPlace_) {
        // Moving the file aside is retried on each save; until it succeeds nothing is written and
        // false is returned.
        if (!KeepBadFileAside(files_, path, OnFileError)) return false;
        badFileInPlace_ = false;
    }
    BuildPlayerRecord();
    return WriteSaveFile(files_, path, EncodePlayerRecord(PlayerRecord), OnFileError);
}

void TPlayerProgress::DeletePlayer(const std::string& name)
{
    if (!IsStorableName(name)) return;
    if (name == loadedName_) {
        loadedName_.clear();
        badFileInPlace_ = false;
    }
    // Each file is tried on its own: a failed progress delete is reported and the picture is still
    // deleted.
    for (const std::string& path : {ProgressPath(name), PicturePath(name)}) {
        try {
            files_.DeleteFile(path);
        } catch (const TFileError& error) {
            if (OnFileError) OnFileError(path, error.what());
        }
    }
}

bool TPlayerProgress::HasProgressFile(const std::string& name) const
{
    return IsStorableName(name) && files_.FileExists(ProgressPath(name));
}

std::optional<std::vector<std::uint8_t>> TPlayerProgress::ReadPlayerPicture(const std::string& name) const
{
    if (!IsStorableName(name)) return std::nullopt;
    try {
        return ReadSaveFile(files_, PicturePath(name));
    } catch (const TFileError&) {
        // A picture that cannot be read leaves the live island in its place.
        return std::nullopt;
    }
}
