#include "world/RoomValidator.h"

#include "core/Polygon.h"
#include "core/RoomNameRegistry.h"
#include "world/RoomTextures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
enum class Kind
{
    Position, // a room coordinate, or an offset from one
    Weight,   // a chance: never negative
};

std::string indexed(const char* list, std::size_t i)
{
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Every number of the file with its key path, as the file names it.
template <typename Visit> void forEachNumber(const RoomFile& room, Visit visit)
{
    auto point = [&](const std::string& path, sf::Vector2f p)
    {
        visit(path + ".x", p.x, Kind::Position);
        visit(path + ".y", p.y, Kind::Position);
    };
    auto outline = [&](const std::string& path, const std::vector<sf::Vector2f>& points)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            point(path + indexed("boundaries", i), points[i]);
    };
    outline("", room.boundaries);
    for (std::size_t i = 0; i < room.doors.size(); ++i)
    {
        const DoorRecord& d = room.doors[i];
        point(indexed("doors", i), d.position);
        visit(indexed("doors", i) + ".spriteDeltaX", d.spriteDelta.x, Kind::Position);
        visit(indexed("doors", i) + ".spriteDeltaY", d.spriteDelta.y, Kind::Position);
    }
    for (std::size_t i = 0; i < room.staticProps.size(); ++i)
        point(indexed("staticProps", i), room.staticProps[i].position);
    for (std::size_t i = 0; i < room.dynamicProps.size(); ++i)
    {
        const PropCollectionRecord& c = room.dynamicProps[i];
        const std::string path = indexed("dynamicProps", i);
        visit(path + ".chance", c.chance, Kind::Weight);
        for (std::size_t j = 0; j < c.props.size(); ++j)
        {
            point(path + "." + indexed("props", j), c.props[j].position);
            visit(path + "." + indexed("props", j) + ".chance", static_cast<float>(c.props[j].chance), Kind::Weight);
        }
    }
    for (std::size_t i = 0; i < room.spawners.size(); ++i)
    {
        point(indexed("spawners", i), room.spawners[i].position);
        visit(indexed("spawners", i) + ".chance", static_cast<float>(room.spawners[i].chance), Kind::Weight);
    }
    for (std::size_t i = 0; i < room.waters.size(); ++i)
        point(indexed("waters", i), room.waters[i].position);
    for (std::size_t i = 0; i < room.walls.size(); ++i)
    {
        point(indexed("walls", i), room.walls[i].position);
        outline(indexed("walls", i) + ".", room.walls[i].boundaries);
    }
    for (std::size_t i = 0; i < room.restricted.size(); ++i)
        outline(indexed("restricted", i) + ".", room.restricted[i]);
}

std::string withoutLeadingDot(std::string path)
{
    if (!path.empty() && path.front() == '.')
        path.erase(0, 1);
    return path;
}

std::string numberText(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

bool hasDoor(const RoomFile& room, int direction, bool input, bool output)
{
    return std::any_of(room.doors.begin(), room.doors.end(),
                       [&](const DoorRecord& d)
                       { return d.direction == direction && (!input || d.input) && (!output || d.output); });
}

const char* const kTypeLabels[] = {"Normal", "Boss", "Shop", "Elite", "Heal", "Soul Balance"};

// The floor whose pictures a key belongs to, by its first two characters.
std::optional<int> floorOfKey(const std::string& key)
{
    const std::string prefix = key.substr(0, 2);
    if (prefix == "ff")
        return 0;
    if (prefix == "sf")
        return 1;
    if (prefix == "tf")
        return 2;
    if (prefix == "Tu")
        return TUTORIAL_FLOOR;
    return std::nullopt;
}
} // namespace

std::optional<RoomValidator::Family> RoomValidator::familyOf(const std::string& name)
{
    static const std::pair<const char*, Family> tutorial[] = {{"Tuto_1", {ROOM_NORMAL, TUTORIAL_FLOOR}},
                                                              {"Tuto_2", {ROOM_NORMAL, TUTORIAL_FLOOR}},
                                                              {"Tuto_3", {ROOM_HEAL, TUTORIAL_FLOOR}},
                                                              {"Tuto_4", {ROOM_ELITE, TUTORIAL_FLOOR}},
                                                              {"Tuto_5", {ROOM_SHOP, TUTORIAL_FLOOR}}};
    for (const auto& [tutorialName, family] : tutorial)
        if (name == tutorialName)
            return family;

    static const std::pair<const char*, int> floors[] = {{"ff_", 0}, {"sf_", 1}, {"tf_", 2}};
    static const std::pair<const char*, int> types[] = {{"norm", ROOM_NORMAL}, {"boss", ROOM_BOSS},
                                                        {"shop", ROOM_SHOP},   {"elite", ROOM_ELITE},
                                                        {"heal", ROOM_HEAL},   {"soul", ROOM_SOUL}};
    for (const auto& [floorPrefix, floor] : floors)
    {
        if (name.rfind(floorPrefix, 0) != 0)
            continue;
        const std::string rest = name.substr(3);
        for (const auto& [word, type] : types)
            if (rest.rfind(word, 0) == 0)
                return Family{type, floor};
    }
    return std::nullopt;
}

std::optional<int> RoomValidator::floorOf(const std::string& name, const std::string& texture)
{
    if (const std::optional<Family> family = familyOf(name))
        return family->floor;
    return floorOfKey(texture);
}

bool RoomValidator::pictureFileExists(const std::string& key, int floor)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(RoomTextures::pictureFile(floor, key), ignored);
}

std::string RoomValidator::nonFiniteNumber(const RoomFile& room)
{
    std::string found;
    forEachNumber(room,
                  [&](const std::string& path, float value, Kind)
                  {
                      if (found.empty() && !std::isfinite(value))
                          found = withoutLeadingDot(path) + " is not a finite number";
                  });
    return found;
}

std::string RoomValidator::problem(const RoomFile& room, const PictureCheck& picture)
{
    if (room.boundaries.size() < 3)
        return "the room outline needs at least 3 vertices";

    std::string numbers;
    forEachNumber(room,
                  [&](const std::string& path, float value, Kind kind)
                  {
                      if (!numbers.empty())
                          return;
                      const std::string field = withoutLeadingDot(path);
                      if (!std::isfinite(value))
                          numbers = field + " is not a finite number";
                      else if (kind == Kind::Position && std::fabs(value) > kMaxCoordinate)
                          numbers =
                              field + " = " + numberText(value) + " lies beyond " + numberText(kMaxCoordinate) + " px";
                      else if (kind == Kind::Weight && value < 0.f)
                          numbers = field + " = " + numberText(value) + " is a negative chance";
                  });
    if (!numbers.empty())
        return numbers;

    if (room.type < ROOM_NORMAL || room.type > ROOM_SOUL)
        return "the room type " + std::to_string(room.type) + " is not one the game knows";
    const std::optional<Family> family = familyOf(room.name);
    if (family && family->type != room.type)
        return "\"" + room.name + "\" names a " + kTypeLabels[family->type] + " room but its type is " +
               kTypeLabels[room.type];

    // The picture a floor shows for this room must be one the game can load.
    const std::optional<int> floor = floorOf(room.name, room.texture);
    const std::pair<const char*, const std::string*> pictures[] = {
        {"texture", &room.texture}, {"evilTexture", &room.evilTexture}, {"goodTexture", &room.goodTexture}};
    if (room.texture.empty())
        return "the room has no picture (\"texture\" is empty)";
    for (const auto& [key, value] : pictures)
        if (!value->empty() && (!floor || !picture(*value, *floor)))
            return "the picture \"" + *value + "\" (" + key + ") does not exist";

    if (room.minEnemies < 0 || room.maxEnemies < 0)
        return "the enemy bounds must not be negative";
    // The builder draws that many distinct spawners: fewer would never end the draw.
    const int most = std::max(room.minEnemies, room.maxEnemies);
    if (static_cast<std::size_t>(most) > room.spawners.size())
        return "the room asks for up to " + std::to_string(most) + " enemies but has " +
               std::to_string(room.spawners.size()) + " spawners";

    const Polygon floorOutline(room.boundaries);
    for (std::size_t i = 0; i < room.spawners.size(); ++i)
    {
        const SpawnerRecord& s = room.spawners[i];
        if (s.enemies.empty())
            return "Spawner #" + std::to_string(i) + " has no enemy kind";
        if (!floorOutline.contains(s.position))
            return "Spawner #" + std::to_string(i) + " at " + numberText(s.position.x) + ", " +
                   numberText(s.position.y) + " stands off the floor";
    }
    for (std::size_t i = 0; i < room.doors.size(); ++i)
    {
        const DoorRecord& d = room.doors[i];
        if (d.direction < DOOR_LEFT || d.direction > DOOR_BOTTOM)
            return "Door " + std::to_string(i) + " has no direction the game knows (" + std::to_string(d.direction) +
                   ")";
        if (!floorOutline.contains(d.position))
            return "Door " + std::to_string(i) + " at " + numberText(d.position.x) + ", " + numberText(d.position.y) +
                   " stands off the floor";
    }

    // Every floor is first entered at a Bottom door, and so is a room reached through a Top door.
    if (!hasDoor(room, DOOR_BOTTOM, true, false))
        return "the room needs a Bottom door marked Input (the player enters there)";
    const std::string label = kTypeLabels[room.type];
    const bool tutorial = family && family->floor == TUTORIAL_FLOOR;
    if (room.type == ROOM_BOSS || tutorial)
    {
        // The boss's Top door leads to the next floor; a tutorial room's to the next lesson.
        if (!hasDoor(room, DOOR_TOP, false, true))
            return "a " + std::string(tutorial ? "tutorial" : "Boss") + " room needs a Top door marked Output";
        return "";
    }
    // Any other room may get a child on each side and be entered from its left or right.
    if (!hasDoor(room, DOOR_LEFT, true, true))
        return "a " + label + " room needs a Left door marked Input and Output";
    if (!hasDoor(room, DOOR_RIGHT, true, true))
        return "a " + label + " room needs a Right door marked Input and Output";
    if (!hasDoor(room, DOOR_TOP, false, true))
        return "a " + label + " room needs a Top door marked Output";
    return "";
}
