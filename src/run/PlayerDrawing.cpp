// Drawing the player: its frame through the damage or form shader, and the prompts
// over its head (the pentagram's, the door's E and the loot's F).
#include "run/Player.h"

#include "core/AnimationData.h"
#include "core/Camera.h"
#include "core/FontManager.h"
#include "core/KeyBindings.h"
#include "core/RoomNameRegistry.h"
#include "world/Pentagram.h"
#include "world/Props.h"
#include "world/Room.h"
#include "world/RunContext.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>

namespace
{
// How far above the player's centre the prompts stand.
constexpr float kPromptRise = Player::kPromptRise;
} // namespace

void Player::draw(sf::RenderTarget& target, const Camera& camera)
{
    boundsSprite.setScale(camera.zoom * 0.5f, camera.zoom * 0.5f);
    const sf::Vector2f s = camera.toScreen(getPosition());

    sf::Sprite& sprite = currentAnimation->frameSprite();
    sprite.setPosition(s);
    sprite.setRotation(0.f);
    sprite.setScale(camera.zoom, camera.zoom);
    if (changingForm)
    {
        const sf::Texture* next = formTargets_[static_cast<std::size_t>(currentSlot_)];
        if (formShaderReady_ && next)
        {
            formShader.setUniform("textureEnd", *next);
            target.draw(sprite, &formShader);
        }
        else
            target.draw(sprite);
    }
    else if (damageShaderReady_ && damageFlashTimer <= damageFlashDuration)
        target.draw(sprite, &damageShader);
    else
        target.draw(sprite);

    const RunContext* run = RunContext::active();
    const Room* room = run ? run->room() : nullptr;
    if (room && room->type == ROOM_HEAL && !healing)
        for (const auto& prop : room->props)
            if (const auto* pentagram = dynamic_cast<const Pentagram*>(prop.get()))
                if (pentagram->playerInRange())
                    target.draw(pentagram->prompt());

    // A fallen player has nothing left to open or pick up.
    if (state == DYING || state == DEAD)
        return;
    const KeyBindings& keys = KeyBindings::current();
    if (nearExit)
        drawPrompt(target, ePrompt, sf::Keyboard::E, keys.shownKey(KeyBindings::INTERACT),
                   s - sf::Vector2f(0.f, kPromptRise));
    else if (itemsInReach > 0)
        drawPrompt(target, fPrompt, sf::Keyboard::F, keys.shownKey(KeyBindings::PICK_UP),
                   s - sf::Vector2f(0.f, kPromptRise));
}

void Player::drawPrompt(sf::RenderTarget& target, sf::Sprite& cap, sf::Keyboard::Key painted,
                        sf::Keyboard::Key bound, sf::Vector2f at)
{
    cap.setPosition(at);
    target.draw(cap);
    if (bound == painted)
        return;
    // Another key than the painted one: its name, on a dark plate over the cap's letter.
    const std::string name = KeyBindings::keyName(bound);
    if (promptKey.getString() != name)
        promptKey.setString(name);
    if (!promptKey.getFont())
        if (const sf::Font* font = FontManager::count() ? FontManager::getFont("Ironhelm") : nullptr)
        {
            promptKey.setFont(*font);
            promptKey.setCharacterSize(28);
            promptKey.setFillColor(sf::Color(208, 177, 31));
            promptKey.setOutlineColor(sf::Color(68, 53, 21));
            promptKey.setOutlineThickness(2.f);
        }
    const sf::FloatRect bounds = promptKey.getLocalBounds();
    promptKey.setOrigin(bounds.left + bounds.width / 2.f, bounds.top + bounds.height / 2.f);
    promptKey.setPosition(at);
    const sf::FloatRect capBounds = cap.getGlobalBounds();
    sf::RectangleShape plate({std::max(bounds.width + 16.f, capBounds.width * 0.6f), capBounds.height * 0.6f});
    plate.setOrigin(plate.getSize() / 2.f);
    plate.setPosition(at);
    plate.setFillColor(sf::Color(20, 14, 10, cap.getColor().a));
    target.draw(plate);
    sf::Color fill = promptKey.getFillColor();
    fill.a = cap.getColor().a;
    promptKey.setFillColor(fill);
    target.draw(promptKey);
}

sf::FloatRect Player::screenBounds(const Camera& camera) const
{
    // The shown frame and, above it, the key cap a prompt shows there.
    sf::FloatRect body = Entity::screenBounds(camera);
    const sf::Vector2f s = camera.toScreen(getPosition());
    const sf::FloatRect local = ePrompt.getLocalBounds();
    const sf::Vector2f cap(std::max(local.width, 1.f) * kPromptScale, std::max(local.height, 1.f) * kPromptScale);
    const float capTop = s.y - kPromptRise - cap.y / 2.f;
    const float left = std::min(body.left, s.x - cap.x / 2.f);
    const float right = std::max(body.left + body.width, s.x + cap.x / 2.f);
    const float top = std::min(body.top, capTop);
    const float bottom = std::max(body.top + body.height, s.y);
    return {left, top, right - left, bottom - top};
}
