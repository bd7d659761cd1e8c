#pragma once

#include <cstdint>

// What a run amounted to, counted while it is played and shown on the game-over and
// victory screens: the time, how far it went, the enemies felled, the souls reaped
// and spared, the gold gathered, the karma at the end and the seed that replays it.
struct RunRecord
{
    // Seconds of play (the pause and the settings screen excluded).
    float seconds = 0.f;
    // The floor reached (1 to 3) and the rooms entered on it, the first counted.
    int floor = 1;
    int room = 1;
    int enemiesFelled = 0;
    int soulsReaped = 0;
    int soulsSpared = 0;
    // Gold coins picked up and earned by selling.
    std::int64_t gold = 0;
    float karma = 0.f;
    unsigned seed = 0;
};
