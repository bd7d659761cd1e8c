#pragma once

#include <functional>
#include <string>
#include <vector>

// A run in one room, for an author trying it: "--room NAME" starts the game
// there, and the editor's "Play this room" sends the author in and back. The
// room is built from the folder the rooms are read from (Room's template folder).
class RoomTrial
{
public:
    // Leaves the current screen (if any) for good and loads a one-room run of the
    // template `name` with the player's karma at `karma`. The pause menu's exit
    // calls `back`, or goes to the main menu when it is empty.
    static void start(const std::string& name, float karma = 0.f, std::function<void()> back = {});
    // The room named by "--room NAME" (or "--room=NAME"), or "".
    static std::string requested(const std::vector<std::string>& arguments);
};
