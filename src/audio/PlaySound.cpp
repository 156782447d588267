// The shared play-by-name helper.
#include "PlaySound.h"

#include "SFXPlayerClass.h"

#include <utility>

// The lambda keeps a reference to player, so the player must outlive every copy of this object.
TPlaySound::TPlaySound(TSFXPlayer& player)
    : play_([&player](const std::string& name, int pitchStep) { player.Play(name, pitchStep); })
{
}

TPlaySound::TPlaySound(std::function<void(const std::string& name)> play)
{
    // An empty function leaves play_ empty, so calls play nothing, as with the default
    // constructor.
    if (play) play_ = [play = std::move(play)](const std::string& name, int) { play(name); };
}

TPlaySound::TPlaySound(std::function<void(const std::string& name, int pitchStep)> play)
    : play_(std::move(play))
{
}

void TPlaySound::operator()(TSfxName name, int pitchStep) const
{
    if (play_) play_(std::string(name.View()), pitchStep);
}
