// The shared play-by-name helper.
#include "PlaySound.h"

#include "SFXPlayerClass.h"

#include <utility>

TPlaySound::TPlaySound(TSFXPlayer& player)
    : play_([&player](const std::string& name) { player.Play(name); })
{
}

TPlaySound::TPlaySound(std::function<void(const std::string& name)> play)
    : play_(std::move(play))
{
}

void TPlaySound::operator()(TSfxName name) const
{
    if (play_) play_(std::string(name.View()));
}
