// FluidSynth, driven offline sample by sample.
#include "FluidRender.h"

#include <fluidsynth.h>

#include <algorithm>
#include <stdexcept>
#include <sys/stat.h>

// Owns one FluidSynth settings object and one synthesiser. The two are created together in reset()
// and freed together, and the soundfont path is kept so each reset can load it again.
struct TFluidRenderer::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    std::string soundfontPath;
};

namespace {

// Largest block handed to FluidSynth in one write. Render reuses two buffers of this size, one per
// channel, for the whole render.
constexpr int kChunkFrames = 4096;

// Only a regular file counts, so a directory or a missing path at a candidate location is passed
// over.
bool fileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Clears the handlers of the warning, info and debug levels only. Errors keep FluidSynth's default
// handling.
void QuietFluidSynth()
{
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
}

std::string FindSoundfont()
{
    // The candidates are tried in this order, and the first existing file wins.
    for (const char* path : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        if (fileExists(path)) return path;
    }
    throw std::runtime_error("no General MIDI soundfont (Debian package fluid-soundfont-gm)");
}

// Calling reset() here loads the soundfont at once, so a bad path throws from the constructor
// rather than from the first render.
TFluidRenderer::TFluidRenderer(const std::string& soundfontPath)
    : impl_(new Impl)
{
    impl_->soundfontPath = soundfontPath;
    reset();
}

TFluidRenderer::~TFluidRenderer()
{
    // Synth before settings, the reverse of creation, because the synthesiser was built from those
    // settings.
    if (impl_->synth) delete_fluid_synth(impl_->synth);
    if (impl_->settings) delete_fluid_settings(impl_->settings);
    delete impl_;
}

void TFluidRenderer::reset()
{
    // A fresh synthesiser per render: no reverb tail or controller of an earlier piece
    // can leak into the next, whatever order the pieces are rendered in.
    if (impl_->synth) delete_fluid_synth(impl_->synth);
    if (impl_->settings) delete_fluid_settings(impl_->settings);
    impl_->settings = new_fluid_settings();
    fluid_settings_setnum(impl_->settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(impl_->settings, "synth.chorus.active", 0);
    fluid_settings_setint(impl_->settings, "synth.reverb.active", 1);
    fluid_settings_setint(impl_->settings, "synth.cpu-cores", 1);
    fluid_settings_setint(impl_->settings, "synth.polyphony", 256);
    fluid_settings_setint(impl_->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(impl_->settings, "synth.gain", 0.25);
    fluid_settings_setint(impl_->settings, "synth.verbose", 0);
    fluid_settings_setnum(impl_->settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(impl_->settings, "synth.reverb.damp", 0.3);
    fluid_settings_setnum(impl_->settings, "synth.reverb.width", 0.7);
    fluid_settings_setnum(impl_->settings, "synth.reverb.level", 0.8);
    impl_->synth = new_fluid_synth(impl_->settings);
    // A null synthesiser or a failed load both throw. No renderer is then left half built.
    if (!impl_->synth || fluid_synth_sfload(impl_->synth, impl_->soundfontPath.c_str(), 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load the soundfont " + impl_->soundfontPath);
    }
}

// The events are taken by value, so sorting them leaves the caller's vector unchanged.
TStereo TFluidRenderer::Render(std::vector<TMidiEvent> events, std::int64_t frames)
{
    reset();
    fluid_synth_t* synth = impl_->synth;
    // At one moment: settings first, then notes ending, then notes starting, so that a key
    // struck again right where it ends sounds again.
    auto order = [](const TMidiEvent& e) {
        return e.kind == TMidiEvent::Kind::NoteOn ? 2 : (e.kind == TMidiEvent::Kind::NoteOff ? 1 : 0);
    };
    // A stable sort keeps the caller's order among events of the same kind at the same sample. For
    // example, two Control events at sample 0 are sent in the order given.
    std::stable_sort(events.begin(), events.end(), [&](const TMidiEvent& a, const TMidiEvent& b) {
        return a.sample != b.sample ? a.sample < b.sample : order(a) < order(b);
    });

    TStereo out;
    // Every frame starts as silence. Frames past the last event are filled by the final
    // renderUntil.
    out.samples.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    std::vector<float> left(kChunkFrames), right(kChunkFrames);
    std::int64_t done = 0;
    // Advances the synthesiser to `end`, clamped to `frames`, in chunks of at most kChunkFrames.
    // For example, 10000 frames go out as 4096, 4096 and 1808. An event past the end is still
    // applied but adds no samples.
    auto renderUntil = [&](std::int64_t end) {
        end = std::min(end, frames);
        while (done < end) {
            const int count = static_cast<int>(std::min<std::int64_t>(kChunkFrames, end - done));
            // Left and right go to separate buffers at offset 0 with stride 1, then are
            // interleaved into `out`.
            fluid_synth_write_float(synth, count, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < count; ++i) {
                out.samples[static_cast<std::size_t>(done + i) * 2] = left[i];
                out.samples[static_cast<std::size_t>(done + i) * 2 + 1] = right[i];
            }
            done += count;
        }
    };
    for (const TMidiEvent& event : events) {
        renderUntil(event.sample);
        switch (event.kind) {
        case TMidiEvent::Kind::NoteOn:
            fluid_synth_noteon(synth, event.channel, event.key, event.value);
            break;
        case TMidiEvent::Kind::NoteOff:
            fluid_synth_noteoff(synth, event.channel, event.key);
            break;
        case TMidiEvent::Kind::Program:
            // On the drum channel, bank 128 is selected before the program change, so the program
            // is taken from that bank.
            if (event.channel == kDrumChannel) fluid_synth_bank_select(synth, event.channel, 128);
            fluid_synth_program_change(synth, event.channel, event.key);
            break;
        case TMidiEvent::Kind::Control:
            fluid_synth_cc(synth, event.channel, event.key, event.value);
            break;
        }
    }
    // The rest of the length is rendered after the last event, so reverb tails and notes with no
    // NoteOff keep sounding to the end.
    renderUntil(frames);
    return out;
}
