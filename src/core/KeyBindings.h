#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Json
{
class Value;
}

// The keys of the player's actions: moving up, down, left and right, the dodge,
// interacting, picking up, the bag, the map and the pause. Each action answers to
// one or more keys (by default moving answers to both Z Q S D and W A S D) and no
// key serves two actions. Kept in the settings file under "keyBindings"; the game
// reads the bindings in use through current().
class KeyBindings
{
public:
    enum Action
    {
        UP,
        DOWN,
        LEFT,
        RIGHT,
        DODGE,
        INTERACT,
        PICK_UP,
        BAG,
        MAP,
        PAUSE,
        ACTION_COUNT
    };

    static KeyBindings defaults();

    const std::vector<sf::Keyboard::Key>& keys(Action action) const { return keys_[action]; }
    // The key shown for the action (the first bound).
    sf::Keyboard::Key shownKey(Action action) const { return keys_[action].front(); }
    bool matches(Action action, sf::Keyboard::Key key) const;
    // The action `key` serves, or ACTION_COUNT.
    Action actionOf(sf::Keyboard::Key key) const;
    // Binds `key` to `action` alone. When another action held the key, the two swap:
    // that action takes the key `action` showed. Answers the other action, or
    // ACTION_COUNT when no other action was touched.
    Action bind(Action action, sf::Keyboard::Key key);

    // The member names in the settings file ("up", "dodge", "pickUp", ...).
    static const char* memberName(Action action);
    // The key's name in the file and on the keys tab ("Z", "Space", "Left"), and back.
    static std::string keyName(sf::Keyboard::Key key);
    static std::optional<sf::Keyboard::Key> keyFromName(const std::string& name);

    // Reads the "keyBindings" member of the settings file. A member that is absent
    // (an older file) gives the defaults silently; an action naming an unknown key,
    // or a key bound to two actions, is logged and gets its defaults, the rest kept.
    static KeyBindings fromJson(const Json::Value& member, const std::string& file);
    Json::Value toJson() const;

    // The bindings the game plays with; the settings set them when read or changed.
    static const KeyBindings& current();
    static void setCurrent(const KeyBindings& bindings);

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<std::vector<sf::Keyboard::Key>, ACTION_COUNT> keys_;
};
