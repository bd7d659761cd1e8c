#include "editor/EditorModel.h"

#include "core/Logger.h"
#include "core/Platform.h"
#include "core/TextureManager.h"
#include "world/PropRegistry.h"
#include "world/RoomValidator.h"
#include "world/Wall.h"
#include "world/WallRegistry.h"
#include "world/WaterRegistry.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <utility>

namespace
{
bool listed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The outline without one vertex, at the same anchor.
Polygon withoutVertex(const Polygon& polygon, std::size_t index)
{
    std::vector<sf::Vector2f> local;
    for (std::size_t i = 0; i < polygon.vertexCount(); ++i)
        if (i != index)
            local.push_back(polygon.point(i) - polygon.getPosition());
    return Polygon(local, polygon.getPosition());
}

template <typename T> void eraseAt(std::vector<T>& list, std::size_t index)
{
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}
} // namespace

EditorModel::EditorModel(std::vector<std::string> enemyNames, std::string roomsDirectory)
    : enemyNames_(std::move(enemyNames)), directory_(std::move(roomsDirectory))
{
}

std::string EditorModel::nameProblem(const std::string& name)
{
    if (name.empty())
        return "Type a room name first";
    if (name.size() > RoomTemplate::kMaxNameLength)
        return "A room name has at most " + std::to_string(RoomTemplate::kMaxNameLength) + " characters";
    if (!RoomTemplate::isValidName(name))
        return "A room name may only hold letters, digits, \"_\" and \"-\"";
    // The rooms travel with the game to every system it runs on.
    if (Platform::isReservedName(name))
        return "\"" + name + "\" is a name Windows keeps for a device";
    return "";
}

void EditorModel::setMessage(const std::string& text, bool error)
{
    message_ = {text, error};
}

void EditorModel::resetEditState()
{
    room = RoomTemplate{};
    camera = Camera{};
    showEvil = true;
    showOutline = showDoors = showProps = showSpawners = showWaters = showWalls = true;
    stopPlacing();
    removals_.clear();
    selection_.reset();
    dragging_ = false;
}

bool EditorModel::editRoom(const std::string& name)
{
    if (const std::string problem = nameProblem(name); !problem.empty())
    {
        Logger::Error("Room editor: cannot open \"" + name + "\": " + problem);
        setMessage(problem, true);
        return false;
    }
    const std::string path = directory_ + name + ".json";
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
    {
        Logger::Error("Room editor: no room file " + path);
        setMessage("There is no room named \"" + name + "\" in " + directory_, true);
        return false;
    }
    RoomTemplate loaded;
    try
    {
        loaded = RoomTemplate::load(path, enemyNames_);
    }
    catch (const std::exception& error)
    {
        Logger::Error("Room editor: cannot read " + path + ": " + error.what());
        setMessage("Cannot read room \"" + name + "\": " + error.what(), true);
        return false;
    }

    resetEditState();
    room = std::move(loaded);
    std::string note;
    if (room.name != name)
    {
        // The file's stem is the room's name; saving writes the file that was opened.
        Logger::Warning("Room file " + path + " names itself \"" + room.name + "\"; it is edited as \"" + name + "\"");
        note = " (its \"name\" said \"" + room.name + "\")";
        room.name = name;
    }
    for (const RoomTemplate::Spawner& spawner : room.spawners)
        for (const auto& [enemy, selected] : spawner.enemies)
            if (selected && !listed(enemyNames_, enemy))
            {
                Logger::Warning("Room " + name + ": spawner enemy \"" + enemy + "\" is not a known kind; it is kept");
                note += " (unknown enemy \"" + enemy + "\" kept)";
            }
    // The view opens on the room's floor rather than on its top-left corner.
    if (room.boundary.vertexCount() > 0)
    {
        sf::Vector2f low = room.boundary.point(0), high = low;
        for (std::size_t i = 1; i < room.boundary.vertexCount(); ++i)
        {
            const sf::Vector2f p = room.boundary.point(i);
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        camera.centre = (low + high) / 2.f;
    }
    page_ = Page::Editing;
    history_.reset(room, true);
    Logger::Info("Room editor: editing " + path);
    setMessage("Editing room \"" + name + "\"" + note, false);
    return true;
}

bool EditorModel::createRoom(const std::string& name, const std::string& textureKey)
{
    if (const std::string problem = nameProblem(name); !problem.empty())
    {
        Logger::Error("Room editor: cannot create \"" + name + "\": " + problem);
        setMessage(problem, true);
        return false;
    }
    resetEditState();
    room.name = name;
    room.texture = textureKey;
    page_ = Page::Editing;
    history_.reset(room, true);
    std::string text = "New room \"" + name + "\"";
    bool warning = false;
    if (const sf::Texture* picture = TextureManager::getTexture(textureKey))
        camera.centre = sf::Vector2f(picture->getSize()) / 2.f;
    else
    {
        Logger::Warning("Room editor: texture \"" + textureKey + "\" is not loaded; the room picture is empty");
        text += ": texture \"" + textureKey + "\" is not loaded, the picture is empty";
        warning = true;
    }
    std::error_code ignored;
    if (std::filesystem::exists(directory_ + name + ".json", ignored))
    {
        text += "; saving will replace the existing room of that name";
        warning = true;
    }
    setMessage(text, warning);
    return true;
}

bool EditorModel::save()
{
    if (const std::string problem = nameProblem(room.name); !problem.empty())
    {
        Logger::Error("Room editor: cannot save \"" + room.name + "\": " + problem);
        setMessage("Not saved: " + problem, true);
        return false;
    }
    if (const std::string problem = RoomValidator::problem(room.toRoomFile()); !problem.empty())
    {
        Logger::Error("Room editor: not saving " + room.name + ": " + problem);
        setMessage("Not saved: " + problem, true);
        return false;
    }
    // An installed game's templates belong to its package: they are never written.
    std::filesystem::path rooms = std::filesystem::absolute(directory_);
    if (!rooms.has_filename())
        rooms = rooms.parent_path();
    const std::filesystem::path root = rooms.parent_path().parent_path();
    if (Platform::isInstalledContent(root) || !Platform::isWritable(directory_))
    {
        Logger::Error("Room editor: not saving " + room.name + ": the room templates of " + directory_ +
                      " are read-only");
        setMessage("Not saved: the room templates of this game are read-only", true);
        return false;
    }
    std::string why;
    if (!room.save(directory_, &why))
    {
        setMessage("Not saved: " + why, true);
        return false;
    }
    history_.record(room);
    history_.markSaved();
    setMessage("Saved " + directory_ + room.name + ".json", false);
    return true;
}

bool EditorModel::writeForTrial(const std::string& folder)
{
    if (const std::string problem = RoomValidator::problem(room.toRoomFile()); !problem.empty())
    {
        setMessage("Cannot play this room: " + problem, true);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string why;
    if (!room.save(folder, &why))
    {
        setMessage("Cannot play this room: " + why, true);
        return false;
    }
    return true;
}

void EditorModel::settle()
{
    if (page_ == Page::Editing && !dragging_)
        history_.record(room);
}

bool EditorModel::undo()
{
    settle();
    if (!history_.undo(room))
    {
        setMessage("Nothing to undo", false);
        return false;
    }
    // Remembered indices may name entries the undone room does not have.
    stopPlacing();
    selection_.reset();
    setMessage("Undone", false);
    return true;
}

bool EditorModel::redo()
{
    settle();
    if (!history_.redo(room))
    {
        setMessage("Nothing to redo", false);
        return false;
    }
    stopPlacing();
    selection_.reset();
    setMessage("Redone", false);
    return true;
}

sf::Vector2f EditorModel::snapped(sf::Vector2f world) const
{
    if (!snapToGrid)
        return world;
    return {std::round(world.x / kGridStep) * kGridStep, std::round(world.y / kGridStep) * kGridStep};
}

std::optional<EditorModel::Selection> EditorModel::pick(sf::Vector2f world) const
{
    const float reach = kGrabReach / camera.zoom;
    std::optional<Selection> best;
    float bestDistance = reach;
    auto consider = [&](sf::Vector2f at, Selection what)
    {
        const float d = std::hypot(at.x - world.x, at.y - world.y);
        if (d <= bestDistance)
        {
            bestDistance = d;
            best = what;
        }
    };
    if (showOutline)
        for (std::size_t i = 0; i < room.boundary.vertexCount(); ++i)
            consider(room.boundary.point(i), {Grab::Vertex, i});
    if (showDoors)
        for (std::size_t i = 0; i < room.doors.size(); ++i)
            consider(room.doors[i].position, {Grab::Door, i});
    if (showProps)
    {
        for (std::size_t i = 0; i < room.staticProps.size(); ++i)
            consider(room.staticProps[i].position, {Grab::StaticProp, i});
        for (std::size_t c = 0; c < room.collections.size(); ++c)
            for (std::size_t i = 0; i < room.collections[c].items.size(); ++i)
                consider(room.collections[c].items[i].position, {Grab::CollectionItem, c, i});
    }
    if (showSpawners)
        for (std::size_t i = 0; i < room.spawners.size(); ++i)
            consider(room.spawners[i].position, {Grab::Spawner, i});
    if (showWaters)
        for (std::size_t i = 0; i < room.waters.size(); ++i)
            consider(room.waters[i].position, {Grab::Water, i});
    if (showWalls)
        for (std::size_t i = 0; i < room.walls.size(); ++i)
            consider(room.walls[i].position, {Grab::Wall, i});
    return best;
}

sf::Vector2f* EditorModel::selectedPosition()
{
    if (!selection_)
        return nullptr;
    const Selection& s = *selection_;
    switch (s.what)
    {
    case Grab::Vertex:
        return s.index < room.boundary.vertexCount() ? &room.boundary.vertex(s.index).position : nullptr;
    case Grab::Door:
        return s.index < room.doors.size() ? &room.doors[s.index].position : nullptr;
    case Grab::StaticProp:
        return s.index < room.staticProps.size() ? &room.staticProps[s.index].position : nullptr;
    case Grab::CollectionItem:
        return s.index < room.collections.size() && s.item < room.collections[s.index].items.size()
                   ? &room.collections[s.index].items[s.item].position
                   : nullptr;
    case Grab::Spawner:
        return s.index < room.spawners.size() ? &room.spawners[s.index].position : nullptr;
    case Grab::Water:
        return s.index < room.waters.size() ? &room.waters[s.index].position : nullptr;
    case Grab::Wall:
        return s.index < room.walls.size() ? &room.walls[s.index].position : nullptr;
    }
    return nullptr;
}

std::optional<sf::Vector2f> EditorModel::selectionPosition() const
{
    sf::Vector2f* at = const_cast<EditorModel*>(this)->selectedPosition();
    return at ? std::optional<sf::Vector2f>(*at) : std::nullopt;
}

bool EditorModel::beginDrag(sf::Vector2f world)
{
    if (page_ != Page::Editing)
        return false;
    selection_ = pick(world);
    sf::Vector2f* at = selectedPosition();
    dragging_ = at != nullptr;
    if (at)
        dragOffset_ = *at - world;
    return dragging_;
}

void EditorModel::dragTo(sf::Vector2f world)
{
    sf::Vector2f* at = dragging_ ? selectedPosition() : nullptr;
    if (!at)
        return;
    const sf::Vector2f target = snapped(world + dragOffset_);
    if (selection_->what == Grab::Wall)
        // The wall's outline goes with it.
        room.walls[selection_->index].outline.setPosition(target);
    *at = target;
}

void EditorModel::endDrag()
{
    dragging_ = false;
    settle();
}

bool EditorModel::insertVertex(sf::Vector2f world)
{
    const std::size_t n = room.boundary.vertexCount();
    if (page_ != Page::Editing || n < 2)
        return false;
    const float reach = kGrabReach / camera.zoom;
    std::optional<std::size_t> edge;
    sf::Vector2f onEdge;
    float bestDistance = reach;
    for (std::size_t i = 0; i < n; ++i)
    {
        const sf::Vector2f a = room.boundary.point(i), b = room.boundary.point((i + 1) % n);
        const sf::Vector2f ab = b - a;
        const float length2 = ab.x * ab.x + ab.y * ab.y;
        const float t =
            length2 > 0.f ? std::clamp(((world - a).x * ab.x + (world - a).y * ab.y) / length2, 0.f, 1.f) : 0.f;
        const sf::Vector2f nearest = a + ab * t;
        const float d = std::hypot(world.x - nearest.x, world.y - nearest.y);
        if (d <= bestDistance)
        {
            bestDistance = d;
            edge = i;
            onEdge = nearest;
        }
    }
    if (!edge)
    {
        setMessage("No outline edge under the pointer to put a vertex on", true);
        return false;
    }
    std::vector<sf::Vector2f> local;
    const sf::Vector2f anchor = room.boundary.getPosition();
    for (std::size_t i = 0; i < n; ++i)
    {
        local.push_back(room.boundary.point(i) - anchor);
        if (i == *edge)
            local.push_back(onEdge - anchor);
    }
    room.boundary = Polygon(local, anchor);
    selection_ = Selection{Grab::Vertex, *edge + 1};
    return true;
}

void EditorModel::zoomAt(sf::Vector2f screen, float notches)
{
    const sf::Vector2f before = camera.toWorld(screen);
    camera.zoom = std::clamp(camera.zoom * std::pow(kWheelZoomStep, notches), kMinZoom, kMaxZoom);
    camera.centre += before - camera.toWorld(screen);
}

std::string EditorModel::placingLabel() const
{
    switch (placing_)
    {
    case Placing::Vertices:
        return "Placing Vertex";
    case Placing::Doors:
        return "Placing Doors";
    case Placing::Props:
        return "Placing Prop";
    case Placing::Spawners:
        return "Placing Spawner";
    case Placing::Waters:
        return "Placing Water";
    case Placing::Walls:
        return "Placing Wall";
    case Placing::WallOutline:
        return "Placing Wall Boundaries";
    case Placing::Zone:
        return "Placing Restricted Area";
    case Placing::None:
        break;
    }
    return "";
}

void EditorModel::backToStart()
{
    stopPlacing();
    page_ = Page::Start;
}

void EditorModel::update(float dt, const HeldKeys& keys, sf::Vector2f mouseWorld)
{
    if (keys.zoomOut)
        camera.zoom = std::clamp(camera.zoom - dt, kMinZoom, kMaxZoom);
    else if (keys.zoomIn)
        camera.zoom = std::clamp(camera.zoom + dt, kMinZoom, kMaxZoom);
    if (keys.panUp)
        camera.centre.y -= kPanSpeed * dt;
    else if (keys.panDown)
        camera.centre.y += kPanSpeed * dt;
    if (keys.panLeft)
        camera.centre.x -= kPanSpeed * dt;
    else if (keys.panRight)
        camera.centre.x += kPanSpeed * dt;
    follower_ = mouseWorld;
}

void EditorModel::stopPlacing()
{
    placing_ = Placing::None;
    placingStatic_ = true;
    selectedProp_.clear();
    selectedWater_.clear();
    selectedWall_.clear();
    currentWall_.reset();
    currentCollection_.reset();
    zone_ = Polygon();
}

void EditorModel::startPlacing(Placing mode)
{
    stopPlacing();
    placing_ = mode;
}

void EditorModel::startStaticProps()
{
    startPlacing(Placing::Props);
    placingStatic_ = true;
}

void EditorModel::startCollectionItems(std::size_t collection)
{
    if (collection >= room.collections.size())
        return;
    startPlacing(Placing::Props);
    placingStatic_ = false;
    currentCollection_ = collection;
}

void EditorModel::startWallOutline(std::size_t wall)
{
    if (wall >= room.walls.size())
        return;
    startPlacing(Placing::WallOutline);
    currentWall_ = wall;
}

void EditorModel::startZone()
{
    startPlacing(Placing::Zone);
}

void EditorModel::selectProp(const std::string& name)
{
    if (PropRegistry::find(name))
        selectedProp_ = name;
}

void EditorModel::selectWater(const std::string& name)
{
    if (WaterRegistry::find(name))
        selectedWater_ = name;
}

void EditorModel::selectWall(const std::string& name)
{
    if (WallRegistry::find(name))
        selectedWall_ = name;
}

bool EditorModel::placesOnTheFloor() const
{
    return placing_ != Placing::None && placing_ != Placing::Vertices;
}

bool EditorModel::click(Click button, sf::Vector2f p, bool controlHeld)
{
    if (page_ != Page::Editing || placing_ == Placing::None)
        return false;
    const bool left = button == Click::Left;
    if (left && placesOnTheFloor() && !controlHeld && !room.boundary.contains(p))
    {
        setMessage("Nothing placed: the point is off the room outline (hold left Control to place it there)", true);
        return false;
    }
    if (!left)
    {
        switch (placing_)
        {
        case Placing::Props:
            // The first right click puts the prototype down, the second ends the mode.
            if (!selectedProp_.empty())
            {
                selectedProp_.clear();
                return true;
            }
            stopPlacing();
            return true;
        case Placing::Zone:
            if (zone_.vertexCount() >= 3)
                room.restricted.push_back(zone_);
            else if (zone_.vertexCount() > 0)
                setMessage("A restricted area needs at least 3 vertices; this one was dropped", true);
            stopPlacing();
            return true;
        default:
            stopPlacing();
            return true;
        }
    }

    switch (placing_)
    {
    case Placing::Vertices:
        room.boundary.addPoint(p);
        return true;
    case Placing::Doors:
        room.doors.push_back(DoorRecord{p, DOOR_TOP, true, true, {0.f, 0.f}});
        return true;
    case Placing::Props:
        if (selectedProp_.empty())
        {
            setMessage("Nothing placed: choose a prop in \"Prop Selection\" first", true);
            return false;
        }
        if (placingStatic_)
        {
            RoomTemplate::StaticProp prop;
            prop.position = p;
            prop.prop = selectedProp_;
            room.staticProps.push_back(std::move(prop));
            return true;
        }
        if (!currentCollection_ || *currentCollection_ >= room.collections.size())
            return false;
        room.collections[*currentCollection_].items.push_back(RoomTemplate::PropItem{p, selectedProp_, 100, false});
        return true;
    case Placing::Spawners:
        room.spawners.push_back(RoomTemplate::makeSpawner(p, enemyNames_));
        return true;
    case Placing::Waters:
        if (selectedWater_.empty())
        {
            setMessage("Nothing placed: choose a puddle in \"Water Selection\" first", true);
            return false;
        }
        room.waters.push_back(WaterRecord{p, selectedWater_});
        return true;
    case Placing::Walls:
    {
        const Wall* prototype = selectedWall_.empty() ? nullptr : WallRegistry::find(selectedWall_);
        if (!prototype)
        {
            setMessage("Nothing placed: choose a wall in \"Wall Selection\" first", true);
            return false;
        }
        RoomTemplate::Wall wall;
        wall.position = p;
        wall.texture = selectedWall_;
        const Polygon& shape = prototype->outline();
        std::vector<sf::Vector2f> local;
        for (std::size_t i = 0; i < shape.vertexCount(); ++i)
            local.push_back(shape.point(i) - shape.getPosition());
        wall.outline = Polygon(local, p);
        room.walls.push_back(std::move(wall));
        return true;
    }
    case Placing::WallOutline:
    {
        if (!currentWall_ || *currentWall_ >= room.walls.size())
            return false;
        Polygon& outline = room.walls[*currentWall_].outline;
        outline.addPoint(p - outline.getPosition());
        return true;
    }
    case Placing::Zone:
        zone_.addPoint(p);
        return true;
    case Placing::None:
        break;
    }
    return false;
}

void EditorModel::addCollection()
{
    room.collections.emplace_back();
}

void EditorModel::requestRemoval(List list, std::size_t index, std::size_t item)
{
    removals_.push_back({list, index, item, false});
}

void EditorModel::requestClear(List list, std::size_t index)
{
    removals_.push_back({list, index, 0, true});
}

void EditorModel::forgetOrShift(std::optional<std::size_t>& remembered, std::size_t erased)
{
    if (!remembered)
        return;
    if (*remembered == erased)
        remembered.reset();
    else if (*remembered > erased)
        --*remembered;
}

void EditorModel::removeNow(const Removal& r)
{
    switch (r.list)
    {
    case List::Boundary:
        room.boundary = r.wholeList ? Polygon() : withoutVertex(room.boundary, r.index);
        break;
    case List::Doors:
        r.wholeList ? room.doors.clear() : eraseAt(room.doors, r.index);
        break;
    case List::StaticProps:
        r.wholeList ? room.staticProps.clear() : eraseAt(room.staticProps, r.index);
        break;
    case List::Collections:
        if (r.wholeList)
        {
            room.collections.clear();
            currentCollection_.reset();
        }
        else
        {
            eraseAt(room.collections, r.index);
            forgetOrShift(currentCollection_, r.index);
        }
        if (placing_ == Placing::Props && !placingStatic_ && !currentCollection_)
            stopPlacing();
        break;
    case List::CollectionItems:
        if (r.index < room.collections.size())
        {
            auto& items = room.collections[r.index].items;
            r.wholeList ? items.clear() : eraseAt(items, r.item);
        }
        break;
    case List::Spawners:
        r.wholeList ? room.spawners.clear() : eraseAt(room.spawners, r.index);
        break;
    case List::Waters:
        r.wholeList ? room.waters.clear() : eraseAt(room.waters, r.index);
        break;
    case List::Walls:
        if (r.wholeList)
        {
            room.walls.clear();
            currentWall_.reset();
        }
        else
        {
            eraseAt(room.walls, r.index);
            forgetOrShift(currentWall_, r.index);
        }
        if (placing_ == Placing::WallOutline && !currentWall_)
            stopPlacing();
        break;
    case List::WallOutline:
        if (r.index < room.walls.size())
        {
            Polygon& outline = room.walls[r.index].outline;
            outline = r.wholeList ? Polygon({}, outline.getPosition()) : withoutVertex(outline, r.item);
        }
        break;
    case List::Zones:
        r.wholeList ? room.restricted.clear() : eraseAt(room.restricted, r.index);
        break;
    case List::ZoneOutline:
        if (r.index < room.restricted.size())
        {
            Polygon& zone = room.restricted[r.index];
            zone = r.wholeList ? Polygon() : withoutVertex(zone, r.item);
        }
        break;
    }
}

void EditorModel::applyRemovals()
{
    // Later entries first, so an earlier removal never shifts a later one's index.
    std::stable_sort(removals_.begin(), removals_.end(),
                     [](const Removal& a, const Removal& b)
                     { return std::pair(a.index, a.item) > std::pair(b.index, b.item); });
    for (const Removal& r : removals_)
        removeNow(r);
    removals_.clear();
}

std::string EditorModel::shownTextureKey() const
{
    if (room.karmaDependent)
    {
        const std::string& variant = showEvil ? room.evilTexture : room.goodTexture;
        if (!variant.empty() && TextureManager::isPresent(variant))
            return variant;
    }
    return room.texture;
}
