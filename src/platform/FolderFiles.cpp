// Folder listing on POSIX.
#include "FolderFiles.h"

#include <dirent.h>
#include <sys/stat.h>

std::vector<std::string> FilesInFolder(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> names;
    // An empty folder name means the current folder.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    std::string prefix = folder;
    // readdir gives bare names, so stat needs the folder prefixed.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // At least one character must precede the extension, so a file named just the extension is
        // skipped.
        if (name.size() <= extension.size()) continue;
        if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0) continue;
        struct stat info {};
        // Entries that vanished or cannot be examined are skipped.
        if (::stat((prefix + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(name);
    }
    ::closedir(dir);
    return names;
}
