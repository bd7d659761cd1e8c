#include "Game.h"
#include "core/Engine.h"
#include "core/GuiBinding.h"
#include "core/Logger.h"
#include "core/Platform.h"
#include "core/RunSeed.h"

#include <SFML/System/Err.hpp>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// Detached loader threads may still be running: leave without static destructors.
[[noreturn]] void fail(const std::string& message)
{
    Logger::Error(message);
    Platform::showFatalMessage("Umbravale", message);
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(1);
}
// With no console to write to (a Windows game started from Explorer), the log of
// the last run goes to a file beside the settings, and the libraries' errors with it.
void logWithoutConsole()
{
    if (Platform::prepareConsole())
        return;
    const std::filesystem::path folder = Platform::configDirectory();
    if (folder.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Never closed: it must outlive every static that may still log on the way out.
    auto* file = new std::ofstream(folder / "umbravale.log", std::ios::trunc);
    if (!*file)
        return;
    std::cout.rdbuf(file->rdbuf());
    std::cerr.rdbuf(file->rdbuf());
    sf::err().rdbuf(file->rdbuf());
}
} // namespace

int main(int argc, char** argv)
{
    logWithoutConsole();
    std::error_code noDirectory;
    const std::filesystem::path launchDirectory = std::filesystem::current_path(noDirectory);
    const auto exeDir = Platform::executableDirectory();
    const auto root = Platform::findContentRoot(exeDir);
    if (!root)
        fail("No Assets folder found beside " + Platform::utf8(exeDir) + " or above it");
    std::filesystem::current_path(*root);

    try
    {
        // The one seeding of the random generator for the whole run of the program.
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const char* environment = std::getenv("UMBRAVALE_SEED");
        RunSeed::apply(RunSeed::choose(arguments, environment, static_cast<unsigned>(std::time(nullptr))),
                       RunSeed::given(arguments, environment));
        Game::start(*root, arguments, launchDirectory);
        Engine* engine = Engine::instance();
        while (engine->window->isOpen())
            engine->runFrame();
        GuiBinding::shutdown();
    }
    catch (const std::exception& error)
    {
        fail(std::string("Fatal error: ") + error.what());
    }
    catch (...)
    {
        fail("Fatal error of unknown type");
    }
    return 0;
}
