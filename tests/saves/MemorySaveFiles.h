// A save folder in memory that fails where a test says: read-only or unreadable files,
// folders that cannot be created, a full disk. Every path the game touches is recorded.
#pragma once

#include "platform/PlatformError.h"
#include "platform/SaveFiles.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class TMemorySaveFiles final : public TSaveFiles {
public:
    std::map<std::string, std::vector<std::uint8_t>> Files;
    std::set<std::string> Folders;
    std::set<std::string> ReadOnly;       // can be read, not written or opened read/write
    std::set<std::string> Unreadable;     // exists, but reading fails
    std::set<std::string> NoCreate;       // folders that cannot be created
    bool DiskFull = false;                // every write fails, leaving the old file
    bool RenameFails = false;
    mutable std::vector<std::string> Touched;
    int Writes = 0;

    bool FolderExists(const std::string& path) const override
    {
        touch(path);
        return Folders.count(trimmed(path)) != 0;
    }
    void CreateFolder(const std::string& path) override
    {
        touch(path);
        if (NoCreate.count(trimmed(path))) throw TFileError("cannot create folder " + path);
        Folders.insert(trimmed(path));
    }
    bool FileExists(const std::string& path) const override
    {
        touch(path);
        return Files.count(path) != 0;
    }
    std::vector<std::uint8_t> ReadFile(const std::string& path) const override
    {
        touch(path);
        if (Unreadable.count(path) || !Files.count(path)) throw TFileError("cannot read " + path);
        return Files.at(path);
    }
    void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override
    {
        touch(path);
        if (DiskFull || ReadOnly.count(path)) throw TFileError("cannot write " + path);
        Files[path] = bytes;
        Unreadable.erase(path);
        ++Writes;
    }
    bool CanReadWrite(const std::string& path) const override
    {
        touch(path);
        return Files.count(path) && !ReadOnly.count(path) && !Unreadable.count(path);
    }
    void MoveFile(const std::string& from, const std::string& to) override
    {
        touch(from);
        touch(to);
        if (RenameFails || !Files.count(from) || Files.count(to)) throw TFileError("cannot rename " + from);
        Files[to] = Files[from];
        Files.erase(from);
        if (Unreadable.erase(from)) Unreadable.insert(to);
    }
    void DeleteFile(const std::string& path) override
    {
        touch(path);
        Files.erase(path);
    }

private:
    static std::string trimmed(std::string path)
    {
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    }
    void touch(const std::string& path) const { Touched.push_back(path); }
};
