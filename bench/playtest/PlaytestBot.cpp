#include "PlaytestBot.h"

#include "core/Camera.h"
#include "core/Polygon.h"
#include "creatures/Enemy.h"
#include "creatures/EnemySounds.h"
#include "creatures/NazarBrambles.h"
#include "creatures/Projectile.h"
#include "run/Player.h"
#include "world/Room.h"

#include <SFML/Window/Event.hpp>

#include <cmath>
#include <cstring>
#include <deque>
#include <limits>

namespace
{
constexpr float kPi = 3.14159265f;
// How far the careful player keeps from an enemy that winds up, beyond its body.
constexpr float kWindUpBerth = 230.f;
// Nearer than this to a winding-up enemy, it rolls away instead of walking.
constexpr float kDodgeBerth = 120.f;
// A shot this near on a course that meets the player is sidestepped (rolled from, nearer).
constexpr float kShotSight = 320.f;
constexpr float kShotRoll = 170.f;
constexpr float kShotLane = 90.f;
// Brambles grow under the player: step out of them.
constexpr float kBrambleBerth = 160.f;
// An attacker moving faster than this is charging.
constexpr float kChargePace = 450.f;
// A pose held longer than this is no blow on its way (a creature caught on a wall).
constexpr float kLongestWindUp = 3.f;
// How long a way planned round an obstacle is followed before it is planned again.
constexpr float kWayLife = 0.4f;

float length(sf::Vector2f v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The middle of what the player sees of an enemy: its hit box, or where it stands.
sf::Vector2f middleOf(const Enemy& enemy)
{
    const Polygon& box = enemy.hitPolygon;
    if (box.vertexCount() == 0)
        return enemy.getPosition();
    sf::Vector2f low = box.point(0), high = low;
    for (std::size_t i = 1; i < box.vertexCount(); ++i)
    {
        const sf::Vector2f p = box.point(i);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return (low + high) / 2.f;
}

// Half the larger side of an enemy's hit box: how big it looks.
float sizeOf(const Enemy& enemy)
{
    const Polygon& box = enemy.hitPolygon;
    if (box.vertexCount() == 0)
        return 40.f;
    sf::Vector2f low = box.point(0), high = low;
    for (std::size_t i = 1; i < box.vertexCount(); ++i)
    {
        const sf::Vector2f p = box.point(i);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return std::max(high.x - low.x, high.y - low.y) / 2.f;
}

bool living(const Entity* entity)
{
    const auto* enemy = dynamic_cast<const Enemy*>(entity);
    return enemy && !enemy->isLeaving() && enemy->health > 0.f;
}

sf::Event press(sf::Keyboard::Key key)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

sf::Event click(sf::Vector2f at)
{
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = sf::Mouse::Left;
    event.mouseButton.x = static_cast<int>(at.x);
    event.mouseButton.y = static_cast<int>(at.y);
    return event;
}

sf::Vector2f unitOfDirection(int direction)
{
    switch (direction)
    {
    case Player::UP:
        return {0.f, -1.f};
    case Player::DOWN:
        return {0.f, 1.f};
    case Player::LEFT:
        return {-1.f, 0.f};
    default:
        return {1.f, 0.f};
    }
}
} // namespace

PlaytestBot::PlaytestBot(Style style) : style_(style)
{
    PlayerInput::install(this);
}

PlaytestBot::~PlaytestBot()
{
    PlayerInput::install(nullptr);
}

const char* PlaytestBot::name(Style style)
{
    switch (style)
    {
    case Style::Still:
        return "still";
    case Style::Novice:
        return "novice";
    default:
        return "careful";
    }
}

bool PlaytestBot::parse(const std::string& text, Style& style)
{
    for (Style s : {Style::Still, Style::Novice, Style::Careful})
        if (text == name(s))
        {
            style = s;
            return true;
        }
    return false;
}

void PlaytestBot::releaseAll()
{
    held_.clear();
    stuckFor_ = detourFor_ = 0.f;
    floor_ = FloorMap{};
    way_.clear();
    poses_.clear();
    lastSeen_.clear();
}

void PlaytestBot::mapFloor(const Player& player, const Room& room)
{
    floor_ = FloorMap{};
    floor_.room = &room;
    floor_.name = room.name;
    if (room.boundaries.vertexCount() == 0)
        return;
    sf::Vector2f low = room.boundaries.point(0), high = low;
    for (std::size_t i = 1; i < room.boundaries.vertexCount(); ++i)
    {
        const sf::Vector2f p = room.boundaries.point(i);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    floor_.origin = low;
    floor_.columns = static_cast<int>((high.x - low.x) / kCell) + 1;
    floor_.rows = static_cast<int>((high.y - low.y) / kCell) + 1;
    floor_.open.assign(static_cast<std::size_t>(floor_.columns * floor_.rows), 0);
    // The points the player's walk tests about its feet (its body's probes).
    const sf::Vector2f body = player.bodySize();
    const sf::Vector2f probes[] = {
        {0.f, 0.f}, {-body.x / 1.5f, 0.f}, {body.x / 1.5f, 0.f}, {0.f, -body.y / 3.f}, {0.f, body.y * 0.125f}};
    for (int row = 0; row < floor_.rows; ++row)
        for (int column = 0; column < floor_.columns; ++column)
        {
            const sf::Vector2f feet = low + sf::Vector2f((column + 0.5f) * kCell, (row + 0.5f) * kCell);
            bool open = true;
            for (const sf::Vector2f probe : probes)
                open = open && room.isWalkable(&player, feet + probe);
            floor_.open[static_cast<std::size_t>(row * floor_.columns + column)] = open ? 1 : 0;
        }
}

bool PlaytestBot::clearLine(sf::Vector2f from, sf::Vector2f to) const
{
    const float d = length(to - from);
    const int steps = static_cast<int>(d / (kCell / 2.f)) + 1;
    for (int i = 1; i <= steps; ++i)
    {
        const sf::Vector2f q = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        if (!floor_.at(static_cast<int>((q.x - floor_.origin.x) / kCell), static_cast<int>((q.y - floor_.origin.y) / kCell)))
            return false;
    }
    return true;
}

void PlaytestBot::walkTo(const Player& player, const Room& room, sf::Vector2f goal, float dt)
{
    if (floor_.room != &room || floor_.name != room.name)
        mapFloor(player, room);
    const float drop = player.bodySize().y / 2.f;
    const sf::Vector2f from = player.getPosition() + sf::Vector2f(0.f, drop);
    const sf::Vector2f to = goal + sf::Vector2f(0.f, drop);
    wayAge_ += dt;
    if (floor_.columns == 0 || clearLine(from, to))
    {
        way_.clear();
        walkAlong(goal - player.getPosition());
        return;
    }
    if (way_.empty() || wayAge_ > kWayLife || length(wayGoal_ - to) > 60.f)
    {
        way_.clear();
        wayAge_ = 0.f;
        wayGoal_ = to;
        auto cellOf = [&](sf::Vector2f q)
        {
            return sf::Vector2i(static_cast<int>((q.x - floor_.origin.x) / kCell),
                                static_cast<int>((q.y - floor_.origin.y) / kCell));
        };
        const sf::Vector2i start = cellOf(from), end = cellOf(to);
        const int n = floor_.columns * floor_.rows;
        std::vector<int> came(static_cast<std::size_t>(n), -1);
        std::deque<int> queue;
        auto index = [&](sf::Vector2i c) { return c.y * floor_.columns + c.x; };
        if (start.x < 0 || start.y < 0 || start.x >= floor_.columns || start.y >= floor_.rows)
        {
            walkAlong(goal - player.getPosition());
            return;
        }
        queue.push_back(index(start));
        came[static_cast<std::size_t>(index(start))] = index(start);
        // The open cell nearest the goal that the search reaches, should the goal's own be shut.
        int best = index(start);
        float bestGap = length(to - from);
        while (!queue.empty())
        {
            const int at = queue.front();
            queue.pop_front();
            const sf::Vector2i c(at % floor_.columns, at / floor_.columns);
            const sf::Vector2f centre = floor_.origin + sf::Vector2f((c.x + 0.5f) * kCell, (c.y + 0.5f) * kCell);
            const float gap = length(to - centre);
            if (gap < bestGap)
                bestGap = gap, best = at;
            if (c == end)
                break;
            for (const sf::Vector2i step : {sf::Vector2i(1, 0), sf::Vector2i(-1, 0), sf::Vector2i(0, 1), sf::Vector2i(0, -1),
                                            sf::Vector2i(1, 1), sf::Vector2i(-1, 1), sf::Vector2i(1, -1), sf::Vector2i(-1, -1)})
            {
                const sf::Vector2i next = c + step;
                if (!floor_.at(next.x, next.y) || came[static_cast<std::size_t>(index(next))] >= 0)
                    continue;
                // No cutting a corner between two shut cells.
                if (step.x != 0 && step.y != 0 && (!floor_.at(c.x + step.x, c.y) || !floor_.at(c.x, c.y + step.y)))
                    continue;
                came[static_cast<std::size_t>(index(next))] = at;
                queue.push_back(index(next));
            }
        }
        for (int at = best; at != index(start); at = came[static_cast<std::size_t>(at)])
            way_.push_back(floor_.origin + sf::Vector2f((at % floor_.columns + 0.5f) * kCell,
                                                        (at / floor_.columns + 0.5f) * kCell));
        // way_ runs from the goal back to the player.
    }
    // Head for the farthest point of the way in a clear line from the feet.
    sf::Vector2f aim = way_.empty() ? to : way_.back();
    for (const sf::Vector2f& point : way_)
        if (clearLine(from, point))
        {
            aim = point;
            break;
        }
    walkAlong(aim - from);
}

void PlaytestBot::walkAlong(sf::Vector2f direction)
{
    const float d = length(direction);
    if (d < 1e-3f)
        return;
    direction /= d;
    if (detourFor_ > 0.f)
        direction = {-direction.y * static_cast<float>(detourSide_), direction.x * static_cast<float>(detourSide_)};
    // Eight headings, as the keys give them.
    constexpr float kDiagonal = 0.38f;
    if (direction.x > kDiagonal)
        held_.insert(sf::Keyboard::D);
    if (direction.x < -kDiagonal)
        held_.insert(sf::Keyboard::Q);
    if (direction.y > kDiagonal)
        held_.insert(sf::Keyboard::S);
    if (direction.y < -kDiagonal)
        held_.insert(sf::Keyboard::Z);
}

bool PlaytestBot::swingAt(Player& player, const Enemy& enemy, const Camera& camera)
{
    if (player.state != Player::IDLE && player.state != Player::WALKING)
        return false;
    const sf::Vector2f from = player.screenPoint();
    const sf::Vector2f to = camera.toScreen(middleOf(enemy));
    const float degrees = -std::atan2(to.y - from.y, to.x - from.x) * 180.f / kPi;
    const int aimed = Player::directionOfAngle(degrees);
    // Toward the enemy first; a player also tries the neighbouring sides.
    for (int direction : {aimed, int(Player::UP), int(Player::DOWN), int(Player::LEFT), int(Player::RIGHT)})
    {
        const Polygon blow =
            Player::attackTriangle(player.getPosition(), player.bodySize(), player.attackReach(), direction);
        if (!blow.intersects(enemy.hitPolygon))
            continue;
        cursor_ = direction == aimed ? to : from + unitOfDirection(direction) * 150.f;
        player.handleEvent(click(cursor_));
        return true;
    }
    return false;
}

void PlaytestBot::dodgeToward(Player& player, sf::Vector2f worldPoint, const Camera& camera)
{
    cursor_ = camera.toScreen(worldPoint);
    player.handleEvent(press(sf::Keyboard::Space));
}

void PlaytestBot::act(Player& player, const Room& room, const Camera& camera, float dt)
{
    held_.clear();
    if (player.state == Player::DYING || player.state == Player::DEAD)
        return;
    const sf::Vector2f p = player.getPosition();

    // Walking into a wall or a prop: after a quarter second in place, go round it.
    const bool wasWalking = player.state == Player::WALKING;
    if (wasWalking && length(p - lastPosition_) < 0.5f)
        stuckFor_ += dt;
    else
        stuckFor_ = 0.f;
    if (stuckFor_ > 0.25f)
    {
        detourFor_ = 0.6f;
        detourSide_ = -detourSide_;
        stuckFor_ = 0.f;
    }
    detourFor_ = std::max(0.f, detourFor_ - dt);
    lastPosition_ = p;

    // The pose each enemy shows and since when.
    clock_ += dt;
    for (Entity* entity : room.entities.members())
        if (living(entity))
        {
            const auto* enemy = static_cast<const Enemy*>(entity);
            auto [it, fresh] = poses_.try_emplace(enemy->serial(), enemy->state(), clock_);
            lastSeen_.try_emplace(enemy->serial(), enemy->getPosition());
            if (!fresh && it->second.first != enemy->state())
                it->second = {enemy->state(), clock_};
        }
    // An attack is heard as it begins (and seen as it winds up).
    auto windingUp = [this](const Enemy& enemy)
    {
        if (!EnemySounds::isAttack(enemy.kind(), enemy.state()))
            return false;
        // Lying stunned or dizzy after its blow: that is the opening.
        const std::string& pose = enemy.currentKey();
        for (const char* helpless : {"Stunned", "Dizzy", "Sardine"})
            if (pose.find(helpless) != std::string::npos)
                return false;
        const auto it = poses_.find(enemy.serial());
        return it == poses_.end() || clock_ - it->second.second < kLongestWindUp;
    };

    // What stands in the room: the living enemies, the nearest first seen.
    Enemy* nearest = nullptr;
    Enemy* nearestOpen = nullptr;
    float best = std::numeric_limits<float>::max(), bestOpen = best;
    for (Entity* entity : room.entities.members())
    {
        if (!living(entity))
            continue;
        auto* enemy = static_cast<Enemy*>(entity);
        const float d = length(middleOf(*enemy) - p);
        if (d < best)
            best = d, nearest = enemy;
        // Open to a blow: it can be hurt and is not in the middle of an attack.
        if (enemy->isVulnerable() && !windingUp(*enemy) && d < bestOpen)
            bestOpen = d, nearestOpen = enemy;
    }
    if (!nearest)
        return;

    if (style_ == Style::Still)
    {
        swingAt(player, *nearest, camera);
        return;
    }
    if (style_ == Style::Novice)
    {
        if (!swingAt(player, *nearest, camera))
            walkTo(player, room, middleOf(*nearest), dt);
        return;
    }

    // Careful. First what threatens: an enemy winding up or striking near by, a
    // shot on its way, brambles under the feet.
    sf::Vector2f away(0.f, 0.f);
    bool roll = false;
    for (Entity* entity : room.entities.members())
    {
        if (living(entity))
        {
            const auto* enemy = static_cast<const Enemy*>(entity);
            if (!windingUp(*enemy))
                continue;
            const sf::Vector2f d = p - middleOf(*enemy);
            const float gap = length(d) - sizeOf(*enemy);
            // A charge: an attacker coming fast is stepped out of, off its line.
            const auto seen = lastSeen_.find(enemy->serial());
            const sf::Vector2f velocity =
                seen == lastSeen_.end() ? sf::Vector2f() : (enemy->getPosition() - seen->second) / std::max(dt, 1e-3f);
            const float pace = length(velocity);
            if (pace > kChargePace)
            {
                const sf::Vector2f course = velocity / pace;
                const float along = d.x * course.x + d.y * course.y;
                const float across = d.x * course.y - d.y * course.x;
                if (along > 0.f && along < pace * 1.2f && std::fabs(across) < sizeOf(*enemy) + kShotLane)
                {
                    away += across >= 0.f ? sf::Vector2f(course.y, -course.x) : sf::Vector2f(-course.y, course.x);
                    roll = roll || along < pace * 0.5f;
                    continue;
                }
            }
            if (gap < kWindUpBerth)
            {
                away += d / std::max(length(d), 1.f);
                roll = roll || gap < kDodgeBerth;
            }
        }
        else if (const auto* shot = dynamic_cast<const Projectile*>(entity); shot && !shot->isLeaving())
        {
            const sf::Vector2f course(std::cos(shot->direction), std::sin(shot->direction));
            const sf::Vector2f d = p - shot->getPosition();
            const float along = d.x * course.x + d.y * course.y;
            const float across = d.x * course.y - d.y * course.x;
            if (along > 0.f && along < kShotSight && std::fabs(across) < kShotLane)
            {
                // Step off its line, on the side the player already stands.
                const sf::Vector2f side = across >= 0.f ? sf::Vector2f(course.y, -course.x)
                                                        : sf::Vector2f(-course.y, course.x);
                away += side;
                roll = roll || along < kShotRoll;
            }
        }
        else if (const auto* brambles = dynamic_cast<const NazarBrambles*>(entity); brambles && !brambles->isLeaving())
        {
            const sf::Vector2f d = p - brambles->getPosition();
            if (length(d) < kBrambleBerth)
                away += length(d) > 1.f ? d / length(d) : sf::Vector2f(1.f, 0.f);
        }
    }
    for (Entity* entity : room.entities.members())
        if (living(entity))
            lastSeen_[entity->serial()] = entity->getPosition();
    if (length(away) > 1e-3f)
    {
        if (roll && player.dodgeCooldown <= 0.f && player.state != Player::ATTACKING)
            dodgeToward(player, p + away / length(away) * 200.f, camera);
        else
            walkAlong(away);
        return;
    }

    // Then the opening: strike an enemy that can be hurt and is not attacking,
    // walking up to it; with none open, keep a distance from the nearest.
    if (nearestOpen)
    {
        if (!swingAt(player, *nearestOpen, camera))
            walkTo(player, room, middleOf(*nearestOpen), dt);
        return;
    }
    const sf::Vector2f d = p - middleOf(*nearest);
    if (length(d) - sizeOf(*nearest) < kWindUpBerth + 60.f)
        walkAlong(d);
}
