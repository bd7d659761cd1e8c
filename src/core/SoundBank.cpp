#include "core/SoundBank.h"

void SoundBank::load(const std::vector<std::string>& files, float volume)
{
    volume_ = volume;
    for (const std::string& file : files)
    {
        sf::SoundBuffer buffer;
        if (buffer.loadFromFile(file))
            buffers_[file] = std::move(buffer);
    }
    for (sf::Sound& voice : voices_)
        voice.setVolume(volume_);
}

bool SoundBank::play(const std::string& file)
{
    const auto it = buffers_.find(file);
    if (it == buffers_.end())
        return false;
    // A free voice, else the one that started longest ago.
    sf::Sound* voice = nullptr;
    for (sf::Sound& candidate : voices_)
        if (candidate.getStatus() != sf::Sound::Playing)
        {
            voice = &candidate;
            break;
        }
    if (!voice)
    {
        voice = &voices_[next_];
        next_ = (next_ + 1) % voices_.size();
    }
    voice->stop();
    voice->setBuffer(it->second);
    voice->setVolume(volume_);
    voice->play();
    return true;
}
