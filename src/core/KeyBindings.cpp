#include "core/KeyBindings.h"

#include "core/Logger.h"

#include <json/value.h>

#include <algorithm>
#include <map>
#include <utility>

namespace
{
using Key = sf::Keyboard::Key;

const std::vector<std::pair<Key, const char*>>& namedKeys()
{
    static const std::vector<std::pair<Key, const char*>> names = [] {
        std::vector<std::pair<Key, const char*>> list;
        static const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
        for (int i = 0; i < 26; ++i)
            list.emplace_back(static_cast<Key>(sf::Keyboard::A + i), letters[i]);
        static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int i = 0; i < 10; ++i)
            list.emplace_back(static_cast<Key>(sf::Keyboard::Num0 + i), digits[i]);
        static const char* functions[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
        for (int i = 0; i < 12; ++i)
            list.emplace_back(static_cast<Key>(sf::Keyboard::F1 + i), functions[i]);
        const std::pair<Key, const char*> others[] = {
            {sf::Keyboard::Escape, "Escape"},   {sf::Keyboard::LControl, "LControl"}, {sf::Keyboard::LShift, "LShift"},
            {sf::Keyboard::LAlt, "LAlt"},       {sf::Keyboard::RControl, "RControl"}, {sf::Keyboard::RShift, "RShift"},
            {sf::Keyboard::RAlt, "RAlt"},       {sf::Keyboard::LBracket, "["},        {sf::Keyboard::RBracket, "]"},
            {sf::Keyboard::Semicolon, ";"},     {sf::Keyboard::Comma, ","},           {sf::Keyboard::Period, "."},
            {sf::Keyboard::Quote, "'"},         {sf::Keyboard::Slash, "/"},           {sf::Keyboard::Backslash, "\\"},
            {sf::Keyboard::Tilde, "~"},         {sf::Keyboard::Equal, "="},           {sf::Keyboard::Hyphen, "-"},
            {sf::Keyboard::Space, "Space"},     {sf::Keyboard::Enter, "Enter"},       {sf::Keyboard::Backspace, "Backspace"},
            {sf::Keyboard::Tab, "Tab"},         {sf::Keyboard::PageUp, "PageUp"},     {sf::Keyboard::PageDown, "PageDown"},
            {sf::Keyboard::End, "End"},         {sf::Keyboard::Home, "Home"},         {sf::Keyboard::Insert, "Insert"},
            {sf::Keyboard::Delete, "Delete"},   {sf::Keyboard::Left, "Left"},         {sf::Keyboard::Right, "Right"},
            {sf::Keyboard::Up, "Up"},           {sf::Keyboard::Down, "Down"},
        };
        for (const auto& entry : others)
            list.push_back(entry);
        for (int i = 0; i < 10; ++i)
        {
            static const char* pad[] = {"Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4",
                                        "Numpad5", "Numpad6", "Numpad7", "Numpad8", "Numpad9"};
            list.emplace_back(static_cast<Key>(sf::Keyboard::Numpad0 + i), pad[i]);
        }
        return list;
    }();
    return names;
}

KeyBindings& inUse()
{
    static KeyBindings bindings = KeyBindings::defaults();
    return bindings;
}
} // namespace

KeyBindings KeyBindings::defaults()
{
    KeyBindings bindings;
    bindings.keys_[UP] = {sf::Keyboard::Z, sf::Keyboard::W};
    bindings.keys_[DOWN] = {sf::Keyboard::S};
    bindings.keys_[LEFT] = {sf::Keyboard::Q, sf::Keyboard::A};
    bindings.keys_[RIGHT] = {sf::Keyboard::D};
    bindings.keys_[DODGE] = {sf::Keyboard::Space};
    bindings.keys_[INTERACT] = {sf::Keyboard::E};
    bindings.keys_[PICK_UP] = {sf::Keyboard::F};
    bindings.keys_[BAG] = {sf::Keyboard::Tab};
    bindings.keys_[MAP] = {sf::Keyboard::M};
    bindings.keys_[PAUSE] = {sf::Keyboard::Escape};
    return bindings;
}

bool KeyBindings::matches(Action action, sf::Keyboard::Key key) const
{
    const auto& bound = keys_[action];
    return std::find(bound.begin(), bound.end(), key) != bound.end();
}

KeyBindings::Action KeyBindings::actionOf(sf::Keyboard::Key key) const
{
    for (int action = 0; action < ACTION_COUNT; ++action)
        if (matches(static_cast<Action>(action), key))
            return static_cast<Action>(action);
    return ACTION_COUNT;
}

KeyBindings::Action KeyBindings::bind(Action action, sf::Keyboard::Key key)
{
    const Action other = actionOf(key);
    if (other == action)
    {
        keys_[action] = {key};
        return ACTION_COUNT;
    }
    const sf::Keyboard::Key given = shownKey(action);
    keys_[action] = {key};
    if (other == ACTION_COUNT)
        return ACTION_COUNT;
    // The other action keeps its other keys and takes the one this action showed.
    auto& theirs = keys_[other];
    theirs.erase(std::remove(theirs.begin(), theirs.end(), key), theirs.end());
    theirs.insert(theirs.begin(), given);
    return other;
}

const char* KeyBindings::memberName(Action action)
{
    static const char* names[ACTION_COUNT] = {"up",       "down",   "left", "right", "dodge",
                                               "interact", "pickUp", "bag",  "map",   "pause"};
    return names[action];
}

std::string KeyBindings::keyName(sf::Keyboard::Key key)
{
    for (const auto& [known, name] : namedKeys())
        if (known == key)
            return name;
    return "?";
}

std::optional<sf::Keyboard::Key> KeyBindings::keyFromName(const std::string& name)
{
    for (const auto& [key, known] : namedKeys())
        if (name == known)
            return key;
    return std::nullopt;
}

KeyBindings KeyBindings::fromJson(const Json::Value& member, const std::string& file)
{
    const KeyBindings standard = defaults();
    KeyBindings bindings = standard;
    if (member.isNull())
        return bindings;
    if (!member.isObject())
    {
        Logger::Warning(file + ": \"keyBindings\" is not an object; using the default keys");
        return bindings;
    }
    for (int index = 0; index < ACTION_COUNT; ++index)
    {
        const auto action = static_cast<Action>(index);
        const Json::Value& listed = member[memberName(action)];
        if (listed.isNull())
            continue;
        std::vector<sf::Keyboard::Key> keys;
        bool known = listed.isArray() && !listed.empty();
        for (Json::ArrayIndex i = 0; known && i < listed.size(); ++i)
        {
            const std::optional<sf::Keyboard::Key> key =
                listed[i].isString() ? keyFromName(listed[i].asString()) : std::nullopt;
            if (key && std::find(keys.begin(), keys.end(), *key) == keys.end())
                keys.push_back(*key);
            else if (!key)
                known = false;
        }
        if (!known)
        {
            Logger::Warning(file + ": the keys of \"" + memberName(action) +
                            "\" name an unknown key; using its default keys");
            continue;
        }
        bindings.keys_[action] = keys;
    }
    // A key bound to two actions: both go back to their defaults, and again until no
    // key serves two (a default may clash with a key kept elsewhere).
    for (bool clash = true; clash;)
    {
        clash = false;
        for (int a = 0; a < ACTION_COUNT && !clash; ++a)
            for (int b = a + 1; b < ACTION_COUNT && !clash; ++b)
                for (sf::Keyboard::Key key : bindings.keys_[a])
                    if (bindings.matches(static_cast<Action>(b), key))
                    {
                        Logger::Warning(file + ": the key " + keyName(key) + " is bound to both \"" +
                                        memberName(static_cast<Action>(a)) + "\" and \"" +
                                        memberName(static_cast<Action>(b)) + "\"; both get their default keys");
                        if (bindings.keys_[a] == standard.keys_[a] && bindings.keys_[b] == standard.keys_[b])
                            return standard;
                        bindings.keys_[a] = standard.keys_[a];
                        bindings.keys_[b] = standard.keys_[b];
                        clash = true;
                        break;
                    }
    }
    return bindings;
}

Json::Value KeyBindings::toJson() const
{
    Json::Value member(Json::objectValue);
    for (int index = 0; index < ACTION_COUNT; ++index)
    {
        Json::Value list(Json::arrayValue);
        for (sf::Keyboard::Key key : keys_[index])
            list.append(keyName(key));
        member[memberName(static_cast<Action>(index))] = list;
    }
    return member;
}

const KeyBindings& KeyBindings::current()
{
    return inUse();
}

void KeyBindings::setCurrent(const KeyBindings& bindings)
{
    inUse() = bindings;
}
