#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

// Short sounds read once and played on demand at one volume: a few voices shared
// by every file, so a sound that starts while others ring does not cut them off
// unless all the voices are busy (then the oldest gives way). A file that fails to
// load stays silent.
class SoundBank
{
public:
    // Reads every file; `volume` is SFML's 0 to 100.
    void load(const std::vector<std::string>& files, float volume);
    // Plays `file` if it was loaded; false otherwise.
    bool play(const std::string& file);
    bool holds(const std::string& file) const { return buffers_.count(file) > 0; }
    float volume() const { return volume_; }

private:
    std::map<std::string, sf::SoundBuffer> buffers_;
    std::array<sf::Sound, 8> voices_;
    std::size_t next_ = 0;
    float volume_ = 100.f;
};
