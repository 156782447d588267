// The island map: five islands of levels and the heroine's own island, each locked (a black
// silhouette) or open to pick, with its name on a label; the islands the player may enter,
// has visited and has been told about, and the one picked now.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <cstdint>
#include <string>

class TOmegaImageList;

constexpr int kMapIslandCount = 6;     // the five level islands and the heroine's island
constexpr int kMapLevelIslands = 5;
constexpr int kElowaMapIsland = 6;

struct TMapRect {
    int Left, Top, Right, Bottom;
};

// Where an island is drawn and picked, y before the map's shift.
struct TMapIslandPlace {
    TPoint Image;
    TPoint Label;
    TMapRect Land;    // the island
    TMapRect Sign;    // its name label
    TPoint Arrow;     // where the arrow over it points from
};
const TMapIslandPlace& MapIslandPlaceOf(int island);   // 1..6

class TMapIslands {
public:
    // GlobalShiftY moves every place of the map; it is taken at construction.
    explicit TMapIslands(TOmegaImageList& images, int globalShiftY = -65);

    bool Visible = true;
    const int GlobalShiftY;

    // ---- Drawing and input (the map scene) ----
    void Frame();   // advances and draws, once per frame
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseDown(int x, int y, int button);   // selects the hovered island, if any
    int Hovered() const { return hovered_; }    // 0 for none
    int Selected() const { return selected_; }
    void Select(int island);
    // Where the arrow over the selected island is drawn; far off screen when none is selected.
    TPoint ArrowPoint() const;

    // ---- Progress ----
    void UnlockIsland(int island);   // 1..6
    // The selected island was entered: visited, and the last island played when it has levels.
    void MarkSelectedVisited();
    // The highest unlocked island not above `island`.
    void SelectHighestUnlockedNotAbove(int island);
    void SetPercentages(const std::array<int, kMapLevelIslands>& percentages);
    int Percentage(int island) const;
    // The islands opened since the map was last seen are told about once: every one is marked
    // announced and the text of the highest is returned ("BLUMEN INSEL SPIELBAR!"); empty when
    // there is none.
    std::string NewIslandAnnouncement();

    TIslandKind SelectedIslandKind() const { return static_cast<TIslandKind>(selected_ - 1); }
    // The selected level island as 0..4 (the heroine's island counts as the first).
    int SelectedLevelIsland() const { return selected_ == kElowaMapIsland ? 0 : selected_ - 1; }

    bool Unlocked(int island) const;
    bool Visited(int island) const;
    bool Announced(int island) const;
    int LastIsland() const { return lastIsland_; }

    // The player's record.
    std::array<bool, kMapLevelIslands> VisitedFlags() const { return visited_; }
    std::array<bool, kMapIslandCount> UnlockedFlags() const { return unlocked_; }
    std::array<bool, kMapLevelIslands> AnnouncedFlags() const { return announced_; }
    void LoadVisited(const std::array<bool, kMapLevelIslands>& flags) { visited_ = flags; }
    void LoadUnlocked(const std::array<bool, kMapIslandCount>& flags) { unlocked_ = flags; }
    void LoadAnnounced(const std::array<bool, kMapLevelIslands>& flags) { announced_ = flags; }
    void LoadLastIsland(int island);

    // What one island shows now.
    int GlowAlpha(int island) const;
    float LabelScale(int island) const;
    int LabelAlpha(int island) const;

private:
    struct TIslandShow {
        int GlowAlpha = 0;
        float LabelScale = 0.83f;
    };
    bool inside(const TMapRect& rect, int x, int y) const;

    TOmegaImageList& images_;
    std::array<TMapIslandPlace, kMapIslandCount> places_;
    std::array<TIslandShow, kMapIslandCount> show_{};
    std::array<bool, kMapIslandCount> unlocked_{true, false, false, false, false, true};
    std::array<bool, kMapLevelIslands> visited_{};
    std::array<bool, kMapLevelIslands> announced_{};
    std::array<int, kMapLevelIslands> percentages_{};
    int hovered_ = 0;
    int selected_ = 1;
    int lastIsland_ = 1;
    TValueUpDown pulse_;
};

// "TROPISCHE INSEL SPIELBAR!" … "FANTASIA INSEL SPIELBAR!" for islands 1..5.
const char* IslandPlayableText(int island);
