#include "core/RoomNameRegistry.h"

namespace
{
RoomNameRegistry::Table& registry()
{
    static auto* instance = new RoomNameRegistry::Table();
    return *instance;
}

} // namespace

const std::vector<std::string>& RoomNameRegistry::names(int type, int floor)
{
    static const std::vector<std::string> empty;
    const Table& t = registry();
    auto byType = t.find(type);
    if (byType == t.end())
        return empty;
    auto byFloor = byType->second.find(floor);
    return byFloor == byType->second.end() ? empty : byFloor->second;
}

const RoomNameRegistry::Table& RoomNameRegistry::table() { return registry(); }
RoomNameRegistry::Table& RoomNameRegistry::mutableTable() { return registry(); }
