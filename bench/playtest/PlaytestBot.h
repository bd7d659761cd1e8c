#pragma once

#include "run/PlayerInput.h"

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <vector>
#include <string>

class Enemy;
class Player;
class Room;
struct Camera;

// A scripted player for playtests. Each frame it looks at what a player sees on
// the screen (where everything stands, the pose an enemy shows, whether it can be
// hurt, its own health and dodge cooldown) and answers with what a player can do:
// hold the movement keys, point the cursor, swing and dodge. It never reads a
// creature's clocks or private fields, so its figures speak for a person's.
class PlaytestBot : public PlayerInput
{
public:
    enum class Style
    {
        // Never moves; swings at the nearest enemy in reach.
        Still,
        // Walks straight at the nearest enemy and swings; never dodges.
        Novice,
        // Keeps out of reach of an enemy that winds up, dodges a blow or a shot it
        // sees coming and strikes in the opening after it.
        Careful,
    };

    // Installs itself as the player's input for its lifetime.
    explicit PlaytestBot(Style style);
    ~PlaytestBot() override;
    PlaytestBot(const PlaytestBot&) = delete;
    PlaytestBot& operator=(const PlaytestBot&) = delete;

    // Looks at the room and acts: sets the held keys and the cursor and sends the
    // player the presses of this frame (before the room's update).
    void act(Player& player, const Room& room, const Camera& camera, float dt);
    // Lets go of every key (between rooms).
    void releaseAll();

    static const char* name(Style style);
    static bool parse(const std::string& text, Style& style);

    // PlayerInput
    bool keyHeld(sf::Keyboard::Key key) const override { return held_.count(key) > 0; }
    float joystickAxis(sf::Joystick::Axis) const override { return 0.f; }
    sf::Vector2f pointer() const override { return cursor_; }

private:
    // Where on a room's floor the player's feet may stand, in square cells: a player
    // sees the floor and walks round what bars the way.
    struct FloorMap
    {
        const Room* room = nullptr;
        std::string name;
        sf::Vector2f origin;
        int columns = 0;
        int rows = 0;
        std::vector<char> open;
        bool at(int column, int row) const
        {
            return column >= 0 && row >= 0 && column < columns && row < rows &&
                   open[static_cast<std::size_t>(row * columns + column)] != 0;
        }
    };
    static constexpr float kCell = 30.f;

    // Holds the movement keys that walk along `direction` (any length).
    void walkAlong(sf::Vector2f direction);
    // Walks toward a point of the room, round what stands in the way.
    void walkTo(const Player& player, const Room& room, sf::Vector2f goal, float dt);
    void mapFloor(const Player& player, const Room& room);
    bool clearLine(sf::Vector2f fromFeet, sf::Vector2f toFeet) const;
    // Points at a world point and swings, when a swing toward it would touch `enemy`.
    bool swingAt(Player& player, const Enemy& enemy, const Camera& camera);
    void dodgeToward(Player& player, sf::Vector2f worldPoint, const Camera& camera);

    Style style_;
    std::set<sf::Keyboard::Key> held_;
    sf::Vector2f cursor_{960.f, 540.f};
    // Walking into something that does not let the player by: a way round is tried.
    sf::Vector2f lastPosition_{0.f, 0.f};
    float stuckFor_ = 0.f;
    float detourFor_ = 0.f;
    int detourSide_ = 1;
    FloorMap floor_;
    // The way planned round an obstacle, feet points, and how long it is kept.
    std::vector<sf::Vector2f> way_;
    float wayAge_ = 0.f;
    sf::Vector2f wayGoal_;
    // When each enemy in sight took the pose it shows (by its serial): a pose held
    // far longer than a blow takes is no blow coming.
    std::map<std::uint64_t, std::pair<unsigned, float>> poses_;
    // Where each enemy stood the frame before: how fast and where it is going.
    std::map<std::uint64_t, sf::Vector2f> lastSeen_;
    float clock_ = 0.f;
};
