#pragma once

#include "PlaytestBot.h"

#include <string>
#include <vector>

// Plays fights and whole runs with a PlaytestBot over the game's own rooms, data
// files and player rules, without a window, at a fixed 60 Hz frame time and with
// a seeded rand(), so the same seed plays the same fight.
class Playtest
{
public:
    static constexpr float kFrame = 1.f / 60.f;

    // How one fight ended.
    struct Fight
    {
        bool won = false;  // every enemy of the room fell
        bool died = false; // the player fell
        float seconds = 0.f;
        // Health lost, in percent of the player's maximum.
        float healthLost = 0.f;
        // Of a fight that timed out: where the player and the enemies left stood.
        std::string standoff;
    };

    // How one run ended.
    struct RunOutcome
    {
        bool won = false;
        float seconds = 0.f;
        int floor = 0;
        // The room it ended in ("won" for a victory).
        std::string endedIn;
        int roomsCleared = 0;
    };

    // Loads what a fight needs once: the data files, the registries, the player's
    // pictures (which need a display). Reads from the working folder's Assets/.
    static void prepare();
    // The room template `name` of floor `floorIndex`, entered by its bottom door with
    // full health, until it is cleared, the player falls or `limitSeconds` pass.
    // `karma` is the karma the room is built and fought with (a boss's variant).
    static Fight fightRoom(const std::string& name, int floorIndex, PlaytestBot::Style style, unsigned seed,
                           float limitSeconds, float karma = 0.f);
    // A whole run from the first room: each cleared room left by a door drawn among
    // those open, a heal taken at a pentagram when hurt. The walk to the door is
    // counted at walking speed.
    static RunOutcome playRun(PlaytestBot::Style style, unsigned seed, float limitSeconds);

    // The room templates with enemies of a floor: its normal and elite rooms, then its boss room.
    static std::vector<std::string> fightingRooms(int floorIndex);
};
