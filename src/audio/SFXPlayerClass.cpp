// Effects by name on a fixed table of voices.
#include "SFXPlayerClass.h"

#include "platform/Files.h"

#include <algorithm>

namespace {

constexpr const char* kEffectExtension = ".ogg";

}  // namespace

TSFXPlayer::TSFXPlayer(TAudioBackend& backend)
    : backend_(backend)
{
}

TSFXPlayer::~TSFXPlayer()
{
    freeAll();
}

bool TSFXPlayer::IsPolyphonic(std::string_view name)
{
    const int row = SoundRowIndex(name);
    return row >= 0 && kSoundTable[static_cast<std::size_t>(row)].Polyphonic;
}

void TSFXPlayer::LoadAll()
{
    freeAll();
    const std::string extension = kEffectExtension;
    for (const std::string& file : ListFolderFiles(Path, extension)) {
        const std::string name = file.substr(0, file.size() - extension.size());
        // A polyphonic name loads the same file into consecutive slots, which Play's search for an
        // idle voice relies on.
        const int voices = IsPolyphonic(name) ? PolyphonicVoices : 1;
        for (int voice = 0; voice < voices; ++voice) {
            // A full table ends the whole load, so files listed later get no slot at all.
            if (!loadVoice(name, Path + file)) return;
        }
    }
}

bool TSFXPlayer::loadVoice(const std::string& name, const std::string& path)
{
    // slotsUsed_ is the next free index and never passes SlotCount.
    if (slotsUsed_ == SlotCount) return false;
    const int row = SoundRowIndex(name);
    // A name missing from the table still loads, as a single variant; FruitMatch asks for 6 x 3 =
    // 18.
    const TSoundHandle sound = backend_.LoadEffect(path, row < 0 ? 1 : kSoundTable[static_cast<std::size_t>(row)].Variants());
    // A file that fails to open takes no slot, and returning true lets the load go on.
    if (sound == kNoSound) return true;
    backend_.SetVolume(sound, volume_);
    slots_[slotsUsed_] = Slot{sound, name};
    ++slotsUsed_;
    return true;
}

void TSFXPlayer::Play(std::string_view name, int pitchStep)
{
    int first = -1;
    for (int slot = 0; slot < slotsUsed_; ++slot) {
        if (slots_[slot].name == name) {
            first = slot;
            break;
        }
    }
    // No slot carries the name: an unknown or unopened effect stays silent.
    if (first < 0) return;

    int chosen = first;
    if (IsPolyphonic(name)) {
        // The voices of one effect are consecutive; fewer than five when the table ran out.
        for (int slot = first; slot < std::min(first + PolyphonicVoices, slotsUsed_); ++slot) {
            if (slots_[slot].name != name) break;
            // The first idle voice wins; when every voice is busy, chosen stays on the first one
            // and that voice restarts.
            if (!backend_.IsPlaying(slots_[slot].sound)) {
                chosen = slot;
                break;
            }
        }
    }
    const int row = SoundRowIndex(name);
    if (row < 0 || kSoundTable[static_cast<std::size_t>(row)].Variants() == 1) {
        backend_.Play(slots_[chosen].sound);
        return;
    }
    const TSoundRow& sound = kSoundTable[static_cast<std::size_t>(row)];
    // A step beyond the last plays the last, and a negative step plays step 0.
    const int step = std::clamp(pitchStep, 0, sound.PitchSteps - 1);
    int& played = takesPlayed_[static_cast<std::size_t>(row)];
    // Takes cycle per row: with three takes the plays go 0, 1, 2, 0, and take + 1 is stored so the
    // next play moves on.
    const int take = played % sound.Takes;
    played = take + 1;
    // Variants lie step by step: FruitMatch at step 4, take 2, plays variant 4 * 3 + 2 = 14.
    backend_.PlayVariant(slots_[chosen].sound, step * sound.Takes + take);
}

void TSFXPlayer::SetVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 100);
    for (int slot = 0; slot < slotsUsed_; ++slot) backend_.SetVolume(slots_[slot].sound, volume_);
}

void TSFXPlayer::StopAll()
{
    for (int slot = 0; slot < slotsUsed_; ++slot) backend_.Stop(slots_[slot].sound);
}

void TSFXPlayer::freeAll()
{
    for (int slot = 0; slot < slotsUsed_; ++slot) {
        backend_.Free(slots_[slot].sound);
        slots_[slot] = Slot{};
    }
    slotsUsed_ = 0;
}
