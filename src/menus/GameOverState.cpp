#include "menus/GameOverState.h"

#include "core/Engine.h"
#include "core/LoadingState.h"
#include "core/TextureManager.h"
#include "menus/MainMenuState.h"
#include "menus/MenuGroups.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

GameOverState::GameOverState(GroupList groups, const RunRecord& record)
    : GameState(std::move(groups)), picture_({"game_over"}, {960, 270}, {1920, 1200}, [] {}),
      summary_(record, kSummaryTop)
{
}

int GameOverState::flameFrame(float seconds)
{
    const int frame = static_cast<int>(seconds * kFlameRate);
    return frame >= 0 && frame < kFlameFrames ? frame : -1;
}

void GameOverState::update(float) {}

void GameOverState::draw(sf::RenderWindow& window)
{
    picture_.draw(window, "game_over", true);
    summary_.draw(window);
    const int frame = flameFrame(flameClock_.getElapsedTime().asSeconds());
    if (frame < 0)
        return;
    sf::Sprite flame = TextureManager::getSprite("fire_" + std::to_string(frame), ORIGIN_CENTER_X | ORIGIN_BOTTOM);
    flame.setScale(0.35f, 0.35f);
    flame.setPosition(960.f, 1080.f);
    window.draw(flame);
}

void GameOverState::handleInput()
{
    applyButtons(sf::Mouse::isButtonPressed(sf::Mouse::Left), sf::Mouse::isButtonPressed(sf::Mouse::Right),
                 Engine::instance()->mousePosition(), sf::Keyboard::isKeyPressed(sf::Keyboard::Escape));
}

void GameOverState::applyButtons(bool leftHeld, bool rightHeld, sf::Vector2f pointer, bool escapeHeld)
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
    if (press)
    {
        const RunSummaryPanel::Choice choice = summary_.choiceAt(pointer);
        if (choice != RunSummaryPanel::NONE)
        {
            left_ = true;
            summary_.choose(choice);
            return;
        }
    }
    if (rightHeld)
        flameClock_.restart();
}

void GameOverState::handleEvent(const sf::Event& event)
{
    if (!left_ && event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left)
        picture_.checkClick({event.mouseButton.x, event.mouseButton.y});
    else if (event.type == sf::Event::MouseMoved)
        summary_.hover(sf::Vector2f(static_cast<float>(event.mouseMove.x), static_cast<float>(event.mouseMove.y)));
}
