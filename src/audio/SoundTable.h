// Every sound effect of the game: the name it is played by, which is also its file in Sounds/,
// and whether several copies of it may sound at once. soundgen makes exactly these effects,
// and the game names them through Sfx("..."), which the compiler checks against this table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct TSoundRow {
    std::string_view Name;
    // Heard many times at once (fruits landing, matches, crates breaking, score counting):
    // five voices instead of one.
    bool Polyphonic = false;
    // A sound that climbs as a cascade goes on has one take per step of pitch, and a few
    // slightly different takes of each so that no two plays sound alike. Its file holds
    // them all, step by step, each of the same length.
    int PitchSteps = 1;
    int Takes = 1;

    constexpr int Variants() const { return PitchSteps * Takes; }
};

inline constexpr auto kSoundTable = std::to_array<TSoundRow>({
    {"Aerosol"},
    {"ElowaIslandItem"},
    {"AnimalHit1"},
    {"AnimalHit2"},
    {"AnimalHit3"},
    {"BonusLetter"},
    {"BubblePop"},
    {"Click"},
    {"Combo"},
    {"DisabledTile"},
    {"Fireworks"},
    {"FlowerFound"},
    {"FruitBlaster"},
    {"FruitBomb"},
    {"FruitBounce1", true},
    {"FruitBounce2", true},
    {"FruitBounce3", true},
    {"FruitMatch", true, 6, 3},
    {"FruitSlotTing"},
    {"FruitSwap"},
    {"Hammer"},
    {"ItemActivate"},
    {"Ladybug"},
    {"LockerBounce", true},
    {"LockerBreak", true},
    {"LockerClear"},
    {"LockerSwap"},
    {"MagicKey"},
    {"MonsterAbsorbing"},
    {"MonsterHit"},
    {"MonsterRoars"},
    {"MouseOver"},
    {"NotifyHigh"},
    {"NotifyLow"},
    {"PickingTool"},
    {"ScoreCount", true},
    {"Shuffle"},
    {"ShuffleNotify"},
    {"SpiderHit"},
    {"Sweeping"},
    {"ToolAcquired"},
    {"WhipAway"},
    {"WormHit"},
});

// The index of a name's row, -1 for a name the game never plays. (An index rather than a
// pointer: the sanitizers' checks make a pointer into the table no constant.)
constexpr int SoundRowIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kSoundTable.size(); ++i) {
        if (kSoundTable[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

// The name of an effect that is in the table. Only Sfx makes one, so code that plays an
// effect cannot name one the game does not have.
class TSfxName {
public:
    constexpr std::string_view View() const { return name_; }
    constexpr operator std::string_view() const { return name_; }
    friend constexpr bool operator==(TSfxName, TSfxName) = default;

private:
    friend consteval TSfxName Sfx(std::string_view name);
    constexpr explicit TSfxName(std::string_view name) : name_(name) {}
    std::string_view name_;
};

namespace sound_table_detail {
// Never defined as constexpr: reaching it while compiling names the mistake in the error.
void sound_name_is_not_in_the_sound_table();
}  // namespace sound_table_detail

consteval TSfxName Sfx(std::string_view name)
{
    const int row = SoundRowIndex(name);
    if (row < 0) sound_table_detail::sound_name_is_not_in_the_sound_table();
    return TSfxName(kSoundTable[static_cast<std::size_t>(row)].Name);
}
