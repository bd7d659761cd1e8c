#pragma once

#include <string>
#include <vector>

// The sounds enemies make, so a player hears what is coming from off-screen: one
// for each attack of each kind and boss, played as the attack begins, and one for
// each kind's death. Which states of a kind are attacks is written here once; the
// files are painted by the content generator under "Assets/Sounds/Enemy/".
class EnemySounds
{
public:
    // Whether state `state` of `kind` is one of its attacks.
    static bool isAttack(const std::string& kind, unsigned state);
    // "Assets/Sounds/Enemy/Zeyn_Attack1.wav": the sound of attack state `state`.
    static std::string attackFile(const std::string& kind, unsigned state);
    // "Assets/Sounds/Enemy/Zeyn_Death.wav".
    static std::string deathFile(const std::string& kind);
    // Every enemy sound file, for the loader and the content generator.
    static std::vector<std::string> files();
};
