#include "Game.h"

#include "core/CommandLine.h"
#include "core/DevMode.h"
#include "core/Engine.h"
#include "core/GameSettings.h"
#include "core/Logger.h"
#include "core/Platform.h"
#include "core/UiText.h"
#include "editor/EditorState.h"
#include "menus/Logo.h"
#include "menus/MainMenuState.h"
#include "menus/MenuExits.h"
#include "menus/RoomTrial.h"
#include "run/RunExits.h"
#include "world/RoomCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

void Game::wire()
{
    RunExits::install(&MenuExits::instance());
    MainMenuState::setEditorOpener(&EditorState::open);
}

void Game::chooseSettingsFile(const std::filesystem::path& contentRoot, const std::vector<std::string>& arguments,
                              const std::filesystem::path& launchDirectory)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path file;
    // A file named with "--settings FILE" (or UMBRAVALE_SETTINGS), relative to where the
    // game was started; else the user's own folder. The content tree's file holds the
    // defaults and is never written.
    if (const auto named = CommandLine::value(arguments, "--settings", std::getenv("UMBRAVALE_SETTINGS")))
    {
        if (named->empty())
        {
            Logger::Warning("--settings names no file: the settings are the user's own");
        }
        else
        {
            file = launchDirectory / Platform::pathFromUtf8(*named);
            if (file.has_parent_path())
                fs::create_directories(file.parent_path(), error);
            if (file.has_parent_path() && !Platform::isWritable(file.parent_path()))
            {
                Logger::Warning("The settings file " + Platform::utf8(file) +
                                " cannot be written: the settings are the user's own");
                file.clear();
            }
        }
    }
    if (file.empty())
    {
        const fs::path folder = Platform::configDirectory();
        if (!folder.empty())
            fs::create_directories(folder, error);
        if (folder.empty() || !Platform::isWritable(folder))
        {
            Logger::Warning(
                "No writable folder for the settings: the game plays with its defaults and keeps no change");
            return;
        }
        file = folder / "GameData.json";
    }
    // A first start begins from the shipped defaults.
    if (!fs::exists(file, error))
        fs::copy_file(contentRoot / GameSettings::kDefaultFile, file, error);
    GameSettings::setFilePath(Platform::utf8(file));
    Logger::Info("Settings: " + Platform::utf8(file));
}

void Game::start(const std::filesystem::path& contentRoot, const std::vector<std::string>& arguments,
                 const std::filesystem::path& launchDirectory)
{
    chooseSettingsFile(contentRoot, arguments, launchDirectory);
    DevMode::setEnabled(DevMode::requested(arguments, std::getenv("UMBRAVALE_DEV")));
    if (DevMode::enabled())
        Logger::Info("Developer shortcuts on");
    GameSettings settings;
    loadSettings(settings);
    // Every screen speaks the saved language, the menu preloaded below included, and
    // the run answers the player's own keys.
    UiText::setLanguage(settings.language);
    KeyBindings::setCurrent(settings.keys);
    const bool windowedAsked = std::find(arguments.begin(), arguments.end(), "--windowed") != arguments.end();
    Engine::requestWindowed(settings.windowed || windowedAsked);
    wire();
    // The floors draw from the room templates found now: one an author saved joins the game.
    RoomCatalog::fill();
    Engine* engine = Engine::instance();
    // An author's "--room NAME" goes straight into that room.
    if (const std::string room = RoomTrial::requested(arguments); !room.empty())
    {
        RoomTrial::start(room);
        return;
    }
    MainMenuState::mainMenuGroup()->load();
    engine->currentState = new Logo();
}
