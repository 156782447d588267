// Notes played on General MIDI instruments of the soundfont, rendered offline into samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr int kDrumChannel = 9;

struct TMidiEvent {
    std::int64_t sample = 0;   // when, counted in samples from the start
    enum class Kind { NoteOn, NoteOff, Program, Control } kind = Kind::NoteOn;
    int channel = 0;
    int key = 0;      // note, program or controller number
    int value = 0;    // velocity or controller value
};

// Stereo, interleaved left and right.
struct TStereo {
    std::vector<float> samples;
    std::int64_t Frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
};

// One synthesiser for one thread. Rendering is single-threaded, without chorus, and every
// render starts from a reset synthesiser, so the same events always give the same samples.
class TFluidRenderer {
public:
    explicit TFluidRenderer(const std::string& soundfontPath);
    ~TFluidRenderer();
    TFluidRenderer(const TFluidRenderer&) = delete;
    TFluidRenderer& operator=(const TFluidRenderer&) = delete;

    // Renders the events (in any order) and `frames` samples of each channel in all.
    TStereo Render(std::vector<TMidiEvent> events, std::int64_t frames);

private:
    void reset();
    struct Impl;
    Impl* impl_;
};

// Keeps FluidSynth's notes about the soundfont's quirks off the build output. Call once,
// before any renderer exists.
void QuietFluidSynth();

// Where the General MIDI soundfont is; throws when it is not installed.
std::string FindSoundfont();
