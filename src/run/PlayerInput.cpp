#include "run/PlayerInput.h"

#include "core/Engine.h"
#include "core/KeyBindings.h"

#include <SFML/Window/Mouse.hpp>

namespace
{
PlayerInput* installed = nullptr;
}

bool PlayerInput::keyHeld(sf::Keyboard::Key key) const
{
    return sf::Keyboard::isKeyPressed(key);
}

float PlayerInput::joystickAxis(sf::Joystick::Axis axis) const
{
    if (!sf::Joystick::isConnected(0) || !sf::Joystick::hasAxis(0, axis))
        return 0.f;
    return sf::Joystick::getAxisPosition(0, axis);
}

sf::Vector2f PlayerInput::pointer() const
{
    const auto& window = Engine::instance()->window;
    if (!window)
        return {0.f, 0.f};
    // In the game's 1920 x 1080 space, whatever the window's size.
    return Engine::instance()->mousePosition();
}

PlayerInput& PlayerInput::current()
{
    static PlayerInput devices;
    return installed ? *installed : devices;
}

void PlayerInput::install(PlayerInput* input)
{
    installed = input;
}

PlayerInput::Directions PlayerInput::heldDirections() const
{
    const KeyBindings& bindings = KeyBindings::current();
    const auto anyHeld = [&](KeyBindings::Action action)
    {
        for (sf::Keyboard::Key key : bindings.keys(action))
            if (keyHeld(key))
                return true;
        return false;
    };
    Directions held;
    held.up = anyHeld(KeyBindings::UP);
    held.down = anyHeld(KeyBindings::DOWN);
    held.left = anyHeld(KeyBindings::LEFT);
    held.right = anyHeld(KeyBindings::RIGHT);
    return held;
}
