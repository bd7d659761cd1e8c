#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Everything that differs between desktop systems lives here.
class Platform
{
public:
    // The folder holding the running executable.
    static std::filesystem::path executableDirectory();
    // The first of `start` and its ancestors that holds an "Assets" folder, or whose
    // "share/umbravale" does (the installed game: bin/ beside share/).
    static std::optional<std::filesystem::path> findContentRoot(const std::filesystem::path& start);
    // The user's folder for the game's settings: on Windows %APPDATA%\Umbravale; else
    // $XDG_CONFIG_HOME/umbravale, or ~/.config/umbravale; empty when none is set.
    static std::filesystem::path configDirectory();
    // Whether a content root is an installed game's (".../share/umbravale").
    static bool isInstalledContent(const std::filesystem::path& root);
    // Whether a file can be created in `folder`.
    static bool isWritable(const std::filesystem::path& folder);

    // Paths travel through the game as UTF-8 strings; these convert without going
    // through the system's narrow code page (Windows: "C:\Users\Zoë\...").
    static std::filesystem::path pathFromUtf8(const std::string& text);
    static std::string utf8(const std::filesystem::path& path);

    // Renames `from` to `to`, replacing `to` when it exists.
    static bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& error);

    // The local time of `when`, safe to call from any thread.
    static std::tm localTime(std::time_t when);

    // Readies the standard output for the coloured log: true when there is one to
    // write to. A Windows game started from Explorer has none; started from a
    // console it joins it and turns on its colours.
    static bool prepareConsole();

    // Tells the player a fault that ends the game: a message box on Windows, the
    // standard error elsewhere.
    static void showFatalMessage(const std::string& title, const std::string& message);

    // Whether Windows keeps `name` (any extension aside) for a device: CON, PRN, AUX,
    // NUL, COM1 to COM9, LPT1 to LPT9, in any case. No file may bear such a name.
    static bool isReservedName(std::string_view name);
};
