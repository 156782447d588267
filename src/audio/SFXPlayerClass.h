// The game's sound effects: every file of the sounds folder is opened once at start-up and
// played by its name. The effects heard many times at once (fruits landing, matches, crates
// breaking, score counting) get five voices; every other effect restarts its single voice.
#pragma once

#include "SoundTable.h"
#include "platform/AudioBackend.h"

#include <array>
#include <string>
#include <string_view>

class TSFXPlayer {
public:
    static constexpr int SlotCount = 73;
    static constexpr int PolyphonicVoices = 5;

    explicit TSFXPlayer(TAudioBackend& backend);
    ~TSFXPlayer();
    TSFXPlayer(const TSFXPlayer&) = delete;
    TSFXPlayer& operator=(const TSFXPlayer&) = delete;

    // The sounds folder, ending with '/'.
    std::string Path;

    // Opens every "*.ogg" of Path in the order the folder lists them; a file that does not
    // open takes no slot, and nothing is stored beyond the last slot.
    void LoadAll();
    // Restarts the effect's voice; for a polyphonic effect the first idle one of its five,
    // or the first when all five play. An unknown name plays nothing. An effect with steps
    // of pitch plays at the given step (the last for any beyond), each time another take.
    void Play(std::string_view name, int pitchStep = 0);
    // Clamped to 0..100 and applied at once to every loaded effect.
    void SetVolume(int volume);
    int Volume() const { return volume_; }
    void StopAll();

    static bool IsPolyphonic(std::string_view name);
    int SlotsUsed() const { return slotsUsed_; }
    const std::string& SlotName(int slot) const { return slots_.at(slot).name; }
    TSoundHandle SlotSound(int slot) const { return slots_.at(slot).sound; }

private:
    struct Slot {
        TSoundHandle sound = kNoSound;
        std::string name;
    };
    void freeAll();
    // Opens one voice into the next free slot; false when the table is full.
    bool loadVoice(const std::string& name, const std::string& path);

    TAudioBackend& backend_;
    std::array<Slot, SlotCount> slots_;
    std::array<int, kSoundTable.size()> takesPlayed_{};
    int slotsUsed_ = 0;
    int volume_ = 70;
};
