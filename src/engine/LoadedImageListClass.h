// Which images were loaded on demand, group by group, so a scene can free exactly its own.
#pragma once

#include <array>
#include <string>
#include <vector>

class TOmegaImageList;

enum TLoadedImageGroup { ligTrophy = 0, ligElowaIsland = 1, ligMonster = 2, ligMenu = 3, ligBonusStage = 4 };

class TLoadedImageList {
public:
    static constexpr int GroupCount = 5;

    // Groups outside 0..4 are ignored.
    void AddName(int group, const std::string& name);
    const std::vector<std::string>& Names(int group) const;
    // A group with no names recorded is not loaded.
    bool IsLoaded(int group) const { return !Names(group).empty(); }
    // Frees every image recorded for the group from the list and forgets them.
    void FreeGroup(int group, TOmegaImageList& images);

private:
    std::array<std::vector<std::string>, GroupCount> names_;
};
