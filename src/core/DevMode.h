#pragma once

#include <string>
#include <vector>

// Whether the developers' shortcuts answer: the jumps to the boss, the next floor's
// boss and the shop (Control + B, N, T), felling the room (Control + K), god mode and
// the numpad's karma and health keys. Off for players; "--dev" on the command line or
// UMBRAVALE_DEV=1 turns them on for the whole run of the program.
class DevMode
{
public:
    // True when "--dev" is among the arguments or the variable holds "1".
    static bool requested(const std::vector<std::string>& arguments, const char* environment);
    static bool enabled();
    static void setEnabled(bool enabled);
};
