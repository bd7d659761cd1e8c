#include "menus/RoomTrial.h"

#include "core/FontManager.h"
#include "core/LoadingScreen.h"
#include "core/LoadingState.h"
#include "core/Logger.h"
#include "core/TextureManager.h"
#include "creatures/EnemyDatabase.h"
#include "menus/MainMenuState.h"
#include "menus/PreparedSets.h"
#include "run/InGameState.h"

#include <utility>

void RoomTrial::start(const std::string& name, float karma, std::function<void()> back)
{
    Logger::Info("Trying room " + name);
    // What the splash and the main menu would have made ready on the way to a run.
    if (FontManager::count() == 0)
        FontManager::loadAll();
    if (!TextureManager::isPresent(LoadingScreen::kAnimationKey))
        TextureManager::loadTexture(LoadingScreen::kAnimationKey, LoadingScreen::kAnimationFile);
    EnemyDatabase::loadAll();
    MainMenuState::fillRunRegistries();
    PreparedSets::Set set = PreparedSets::run();
    GroupList groups = PreparedSets::runGroups(set);
    replaceWithLoading<InGameState>("Loading...", std::move(groups),
                                    [name, karma, back = std::move(back)](GroupList loaded)
                                    { return new InGameState(std::move(loaded), name, karma, back); });
}

std::string RoomTrial::requested(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        if (arguments[i] == "--room" && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].rfind("--room=", 0) == 0)
            return arguments[i].substr(7);
    }
    return "";
}
