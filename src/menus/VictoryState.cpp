#include "menus/VictoryState.h"

#include "core/Engine.h"
#include "core/TextureManager.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

VictoryState::VictoryState(GroupList groups, const RunRecord& record)
    : GameState(std::move(groups)), summary_(record, kSummaryTop)
{
}

void VictoryState::update(float) {}

void VictoryState::draw(sf::RenderWindow& window)
{
    sf::Sprite picture = TextureManager::getSprite("Victory", ORIGIN_TOP_LEFT);
    picture.setScale(0.5f, 0.5f);
    window.draw(picture);
    summary_.draw(window);
}

void VictoryState::handleInput()
{
    applyInput(sf::Mouse::isButtonPressed(sf::Mouse::Left), sf::Keyboard::isKeyPressed(sf::Keyboard::Escape),
               Engine::instance()->mousePosition());
}

void VictoryState::applyInput(bool leftHeld, bool escapeHeld, sf::Vector2f pointer)
{
    if (left_)
        return;
    if (escapeHeld)
    {
        left_ = true;
        summary_.choose(RunSummaryPanel::MAIN_MENU);
        return;
    }
    const bool press = leftHeld && leftReleased_;
    leftReleased_ = !leftHeld;
    if (!press)
        return;
    const RunSummaryPanel::Choice choice = summary_.choiceAt(pointer);
    if (choice == RunSummaryPanel::NONE)
        return;
    left_ = true;
    summary_.choose(choice);
}

void VictoryState::handleEvent(const sf::Event& event)
{
    if (event.type == sf::Event::MouseMoved)
        summary_.hover(sf::Vector2f(static_cast<float>(event.mouseMove.x), static_cast<float>(event.mouseMove.y)));
}
