// A fresh temporary folder of one-byte files with the given names, removed with the object.
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

class TTempFolder {
public:
    explicit TTempFolder(const std::vector<std::string>& files)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "verdalune-audio-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern has to be a writable
        // string. A failure throws rather than leaving folder_ empty.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        // Each name is joined to the folder path and gets a file holding one zero byte.
        for (const std::string& file : files) std::ofstream(folder_ / file).put('\0');
    }
    // Removes the folder and everything in it. Copying is deleted, so no two objects remove the
    // same folder.
    ~TTempFolder() { std::filesystem::remove_all(folder_); }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string Path() const { return folder_.string() + "/"; }

private:
    std::filesystem::path folder_;
};
