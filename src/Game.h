#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The top of the game, beside the entry point: it wires the layers together (the
// screens a run leads to, the creature kinds rooms may spawn) and starts the
// application on its splash.
class Game
{
public:
    // Installs what the lower layers reach without knowing: the menus' exits for the
    // run and the enemy kinds for the rooms' spawners. Safe to call again.
    static void wire();
    // The settings file (see chooseSettingsFile), the developers' shortcuts ("--dev" or
    // UMBRAVALE_DEV=1), the window's mode ("--windowed", or the settings' choice), wire(), then the main menu's textures and the splash as
    // the first screen. `launchDirectory` is where the game was started from, before
    // it moved to its content root.
    static void start(const std::filesystem::path& contentRoot, const std::vector<std::string>& arguments = {},
                      const std::filesystem::path& launchDirectory = {});
    // The settings live in the file "--settings FILE" (or UMBRAVALE_SETTINGS) names, else
    // in the user's configuration folder; either starts as a copy of the content tree's
    // defaults, which are never written. With no writable folder, warns and plays with
    // the defaults.
    static void chooseSettingsFile(const std::filesystem::path& contentRoot,
                                   const std::vector<std::string>& arguments = {},
                                   const std::filesystem::path& launchDirectory = {});
};
