#include "Playtest.h"

#include "core/Camera.h"
#include "core/FontManager.h"
#include "core/ItemRegistry.h"
#include "core/Logger.h"
#include "core/RoomNameRegistry.h"
#include "core/RunSeed.h"
#include "core/TextureManager.h"
#include "creatures/Enemy.h"
#include "creatures/EnemyDatabase.h"
#include "creatures/EnemyKinds.h"
#include "creatures/KahiyuProj.h"
#include "creatures/SoulChoice.h"
#include "run/Player.h"
#include "run/Run.h"
#include "run/RunTextures.h"
#include "world/Floor.h"
#include "world/Pentagram.h"
#include "world/PropRegistry.h"
#include "world/Room.h"
#include "world/RoomCatalog.h"
#include "world/RunContext.h"
#include "world/WallRegistry.h"
#include "world/WaterRegistry.h"

#include <SFML/Window/Event.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <streambuf>

namespace
{
constexpr float kWalkSpeed = 350.f;
// A heal at a pentagram freezes the player while its picture plays.
constexpr float kHealSeconds = 2.f;
// A room not cleared in this time ends the run.
constexpr float kRoomLimit = 300.f;

// The log would drown the figures: the bot's rooms are built quietly.
class NullBuffer : public std::streambuf
{
protected:
    int overflow(int c) override { return c; }
};
NullBuffer quietBuffer;
std::ostream quiet(&quietBuffer);

// One room of one floor around the player, the camera on the player: the world of a fight.
class Arena : public RunContext
{
public:
    Arena(Player& player, int floorIndex) : player_(player), floor_(floorIndex) { RunContext::setActive(this); }
    ~Arena() override
    {
        room_.reset();
        RunContext::setActive(nullptr);
    }

    void build(const std::string& name) { room_ = Room::buildRoom(&player_, name, nullptr, floor_); }

    float karma() const override { return player_.karma(); }
    Entity* player() const override { return &player_; }
    int roomType() const override { return room_ ? room_->type : ROOM_NORMAL; }
    const Polygon* playerHitBox() const override { return &player_.hitPolygon; }
    void hurtPlayer(int damage) override { player_.takeDamage(damage); }
    void changeKarma(float delta) override { player_.karmaGauge.change(delta); }
    Room* room() const override { return room_.get(); }
    const Camera& camera() const override { return view; }

    Camera view;

private:
    Player& player_;
    Floor floor_;
    std::unique_ptr<Room> room_;
};

sf::Event press(sf::Keyboard::Key key)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

sf::Vector2f entranceOf(const Room& room)
{
    for (const Door& door : room.doors)
        if (door.direction == DOOR_BOTTOM)
            return door.position;
    return room.doors.empty() ? sf::Vector2f() : room.doors.front().position;
}

float distance(sf::Vector2f a, sf::Vector2f b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool fallen(const Player& player)
{
    return player.state == Player::DYING || player.state == Player::DEAD || player.health <= 0.f;
}

// The one player every fight reuses: made once, revived at each room's door.
Player& sharedPlayer()
{
    static std::unique_ptr<Player> player = std::make_unique<Player>();
    return *player;
}
} // namespace

void Playtest::prepare()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    Logger::setStream(quiet);
    EnemyDatabase::loadData();
    KahiyuProj::loadParameters();
    registerEnemyKinds();
    RoomCatalog::ensureFilled();
    ItemRegistry::registerItems();
    Run::fillPrototypeRegistries();
    Player::loadContentIfMissing();
}

std::vector<std::string> Playtest::fightingRooms(int floorIndex)
{
    std::vector<std::string> names = RoomNameRegistry::names(ROOM_NORMAL, floorIndex);
    for (int type : {ROOM_ELITE, ROOM_BOSS})
        for (const std::string& name : RoomNameRegistry::names(type, floorIndex))
            names.push_back(name);
    return names;
}

Playtest::Fight Playtest::fightRoom(const std::string& name, int floorIndex, PlaytestBot::Style style, unsigned seed,
                                   float limitSeconds, float karma)
{
    prepare();
    Player& player = sharedPlayer();
    player.karmaGauge.change(karma - player.karma());
    std::srand(seed);
    SoulChoice::reset();
    Arena arena(player, floorIndex);
    arena.build(name);
    Room& room = *arena.room();

    player.revive(entranceOf(room));
    player.dodgeCooldown = 0.f;
    player.direction = Player::UP;
    arena.view.centre = player.getPosition();
    PlaytestBot bot(style);

    Fight fight;
    const float startHealth = player.health;
    while (fight.seconds < limitSeconds)
    {
        bot.act(player, room, arena.view, kFrame);
        room.update(kFrame);
        arena.view.centre = player.getPosition();
        fight.seconds += kFrame;
        if (fallen(player))
        {
            fight.died = true;
            break;
        }
        if (room.isCleared())
        {
            fight.won = true;
            break;
        }
    }
    if (!fight.won && !fight.died)
    {
        const sf::Vector2f p = player.getPosition();
        fight.standoff = "player " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
        for (Entity* entity : room.entities.members())
            if (const auto* enemy = dynamic_cast<const Enemy*>(entity); enemy && enemy->health > 0.f)
                fight.standoff += "; " + enemy->kind() + " " + std::to_string(int(enemy->getPosition().x)) + "," +
                                  std::to_string(int(enemy->getPosition().y)) + " state " +
                                  std::to_string(enemy->state()) + (enemy->isVulnerable() ? "" : " guarded");
    }
    fight.healthLost =
        (startHealth - std::max(player.health, 0.f)) * 100.f / static_cast<float>(player.maximumHealth);
    return fight;
}

Playtest::RunOutcome Playtest::playRun(PlaytestBot::Style style, unsigned seed, float limitSeconds)
{
    prepare();
    RunSeed::apply(seed, true);
    Run run(0);
    Player& player = *run.thePlayer();
    PlaytestBot bot(style);

    RunOutcome outcome;
    float inRoom = 0.f;
    bool wasCleared = false;
    while (outcome.seconds < limitSeconds)
    {
        Room* room = run.room();
        Floor* floor = run.floor();
        outcome.floor = floor ? floor->floorIndex : 0;
        outcome.endedIn = room ? room->name : "";
        if (run.countDownToVictory(kFrame))
        {
            outcome.won = true;
            outcome.endedIn = "won";
            break;
        }
        if (!room)
            break;

        if (room->isCleared())
        {
            if (!wasCleared && room->type != ROOM_SHOP && room->type != ROOM_HEAL && room->type != ROOM_SOUL)
                ++outcome.roomsCleared;
            wasCleared = true;
            bot.releaseAll();
            // Hurt in a heal room: walk to the pentagram and heal.
            if (room->type == ROOM_HEAL && player.health < static_cast<float>(player.maximumHealth))
                for (const auto& prop : room->props)
                    if (dynamic_cast<const Pentagram*>(prop.get()) && !player.healing)
                    {
                        outcome.seconds += distance(player.getPosition(), prop->getPosition()) / kWalkSpeed;
                        player.setPosition(prop->getPosition());
                        run.step(kFrame); // the pentagram sees the player in range
                        const float before = player.health;
                        player.handleEvent(press(sf::Keyboard::E));
                        player.healing = false;
                        if (player.health > before)
                            outcome.seconds += kHealSeconds;
                        break;
                    }
            // The final boss room: the countdown to victory runs.
            const bool finalRoom = room->type == ROOM_BOSS && RoomNameRegistry::names(ROOM_BOSS, outcome.floor + 1).empty();
            if (!finalRoom)
            {
                std::vector<const Door*> open;
                for (const Door& door : room->doors)
                    if (door.target || room->type == ROOM_BOSS)
                        open.push_back(&door);
                if (open.empty())
                    break;
                const Door* door = open[static_cast<std::size_t>(std::rand()) % open.size()];
                outcome.seconds += distance(player.getPosition(), door->position) / kWalkSpeed;
                player.setPosition(door->position);
                player.handleEvent(press(sf::Keyboard::E));
                if (run.room() != room)
                {
                    inRoom = 0.f;
                    wasCleared = false;
                    continue;
                }
            }
        }
        else
        {
            bot.act(player, *room, run.camera(), kFrame);
        }
        run.step(kFrame);
        outcome.seconds += kFrame;
        inRoom += kFrame;
        if (fallen(player) || inRoom > kRoomLimit)
            break;
    }
    if (!outcome.won && !fallen(player))
        outcome.endedIn += " (stalled)";
    return outcome;
}
