#include "creatures/EnemySounds.h"

#include <algorithm>
#include <map>

namespace
{
constexpr const char* kFolder = "Assets/Sounds/Enemy/";

// The attack states of each kind (the states of its handler table that strike).
const std::map<std::string, std::vector<unsigned>>& attackStates()
{
    static const std::map<std::string, std::vector<unsigned>> table = {
        {"Zeyn", {1}},       {"Kahiyu", {1}},       {"Nazar", {1}},         {"ToaTao", {1, 2}},
        {"ToaMangere", {1}}, {"ToaKaipupuhi", {1}}, {"Nepturath", {2, 3}},  {"DarkHulant", {2, 3}},
        {"LittleOwl", {1}},  {"TheGod", {1, 2}},
    };
    return table;
}
} // namespace

bool EnemySounds::isAttack(const std::string& kind, unsigned state)
{
    const auto it = attackStates().find(kind);
    if (it == attackStates().end())
        return state != 0;
    return std::find(it->second.begin(), it->second.end(), state) != it->second.end();
}

std::string EnemySounds::attackFile(const std::string& kind, unsigned state)
{
    return kFolder + kind + "_Attack" + std::to_string(state) + ".wav";
}

std::string EnemySounds::deathFile(const std::string& kind)
{
    return kFolder + kind + "_Death.wav";
}

std::vector<std::string> EnemySounds::files()
{
    std::vector<std::string> all;
    for (const auto& [kind, states] : attackStates())
    {
        for (unsigned state : states)
            all.push_back(attackFile(kind, state));
        all.push_back(deathFile(kind));
    }
    return all;
}
