// The file operations behind the save folder: options, player list, high scores and progress
// files. The game reaches the disk only through TSaveFiles, so a test can hand it a folder in
// memory that fails exactly where the test says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Paths are UTF-8. Every failure throws TFileError (PlatformError.h) naming the path.
class TSaveFiles {
public:
    virtual ~TSaveFiles() = default;

    virtual bool FolderExists(const std::string& path) const = 0;
    // Creates the folder and any missing parents; an existing folder is fine.
    virtual void CreateFolder(const std::string& path) = 0;

    virtual bool FileExists(const std::string& path) const = 0;
    // Opened read-only: a file the player made read-only still loads.
    virtual std::vector<std::uint8_t> ReadFile(const std::string& path) const = 0;
    // The file holds either its old content or all of `bytes`, never anything in between:
    // a temporary file in the same folder is written, flushed to disk and renamed over it.
    virtual void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
    // Whether the file can be opened for reading and writing (it is left unchanged).
    virtual bool CanReadWrite(const std::string& path) const = 0;
    // Renames without replacing: fails when `to` exists.
    virtual void MoveFile(const std::string& from, const std::string& to) = 0;
    // A file that does not exist is already deleted.
    virtual void DeleteFile(const std::string& path) = 0;
};

// The machine's file system.
class TDiskSaveFiles final : public TSaveFiles {
public:
    bool FolderExists(const std::string& path) const override;
    void CreateFolder(const std::string& path) override;
    bool FileExists(const std::string& path) const override;
    std::vector<std::uint8_t> ReadFile(const std::string& path) const override;
    void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override;
    bool CanReadWrite(const std::string& path) const override;
    void MoveFile(const std::string& from, const std::string& to) override;
    void DeleteFile(const std::string& path) override;
};

// The value of an environment variable; nothing when it is unset.
std::optional<std::string> EnvironmentValue(const std::string& name);
