// The game's music: fourteen tracks in Music/, each at a fixed index, and the kinds of music
// the scenes ask for, each played by one track. soundgen renders exactly these tracks, from
// the score named like the file.
#pragma once

#include <array>
#include <string_view>

struct TMusicTrackRow {
    std::string_view File;
    // The level-clear and game-over jingles play once and then leave silence.
    bool Loops = true;

    // The file's name without ".ogg": the name of its score.
    constexpr std::string_view Name() const { return File.substr(0, File.size() - 4); }
};

inline constexpr auto kMusicTracks = std::to_array<TMusicTrackRow>({
    {"Splash.ogg"},
    {"Story.ogg"},
    {"Map.ogg"},
    {"TargetFruits.ogg"},
    {"CollectFruits.ogg"},
    {"BeatMonster.ogg"},
    {"FindFlowers.ogg"},
    {"ClearTiles.ogg"},
    {"ElowaIsland.ogg"},
    {"BonusStage.ogg"},
    {"LevelClear.ogg", false},
    {"TimeRun.ogg"},
    {"GameOver.ogg", false},
    {"Victory.ogg"},
});

// What a scene asks the music box for.
enum TMusicKind : int {
    mkSplash,
    mkStory,
    mkMap,
    mkTargetFruits,
    mkCollectFruits,
    mkBeatMonster,
    mkFindFlowers,
    mkClearTiles,
    mkElowaIsland,
    mkBonusStage,
    mkUnused,   // never asked for; it shares the collect-fruits music
    mkLevelClear,
    mkTimeRun,
    mkGameOver,
    mkVictory,
};

// The track index of each kind.
inline constexpr std::array<int, 15> kMusicTrackOfKind = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 4, 10, 11, 12, 13};

static_assert(kMusicTrackOfKind.size() == mkVictory + 1);
static_assert([] {
    for (const int track : kMusicTrackOfKind) {
        if (track < 0 || track >= static_cast<int>(kMusicTracks.size())) return false;
    }
    return true;
}(), "every kind of music plays a track of the table");
static_assert([] {
    for (const TMusicTrackRow& row : kMusicTracks) {
        if (!row.File.ends_with(".ogg")) return false;
    }
    return true;
}(), "every track is an Ogg file");
