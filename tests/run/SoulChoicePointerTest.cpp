// The soul choice read through the real window: the side of the soul the pointer is
// on, with the game's window away from the desktop's corner and scaled, as on a
// laptop or in a framed window.
#include "core/Engine.h"
#include "creatures/SoulChoice.h"
#include "creatures/Zeyn.h"
#include "support/EnemyWorld.h"

#include <SFML/Window/Event.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{
TEST(SoulChoicePointer, TheSideOfTheSoulIsReadInTheGamesSpaceWhereverTheWindowStands)
{
    std::srand(7);
    loadGameEnemyData();
    Engine* engine = Engine::instance();
    sf::RenderWindow& window = *engine->window;
    const sf::Vector2u size = window.getSize();
    const sf::Vector2i position = window.getPosition();

    // The pointer is placed relative to the window, which must be shown.
    window.setVisible(true);
    // A 1366 x 768 window 200 pixels in from the desktop's left and 150 down.
    window.setSize({1366, 768});
    window.setPosition({200, 150});
    for (int i = 0; i < 100 && window.getSize() != sf::Vector2u(1366, 768); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sf::Event resized{};
    resized.type = sf::Event::Resized;
    resized.size = {1366, 768};
    engine->dispatchEvent(resized);

    struct Case
    {
        float pointerOffset; // from the soul, in the game's pixels
        SoulChoice::Outcome outcome;
    };
    for (const Case& c : {Case{90.f, SoulChoice::Outcome::Killed}, Case{-90.f, SoulChoice::Outcome::Saved},
                          Case{30.f, SoulChoice::Outcome::Killed}, Case{-30.f, SoulChoice::Outcome::Saved}})
    {
        SCOPED_TRACE(c.pointerOffset);
        FakeWorld world;
        world.view.centre = {0.f, 0.f};
        auto& zeyn = *static_cast<Zeyn*>(world.entities.add(std::make_unique<Zeyn>(world, sf::Vector2f(60.f, 0.f))));
        zeyn.takeDamage(100000);
        for (int i = 0; i < 200 && !zeyn.soulShown(); ++i)
            world.step(1);
        ASSERT_TRUE(zeyn.soulShown());
        // The soul stands at the enemy's x: 60 right of the camera's centre.
        const float soulX = Camera::kScreenHalfWidth + 60.f;
        engine->placeMouse({soulX + c.pointerOffset, 540.f});
        ASSERT_NEAR(engine->mousePosition().x, soulX + c.pointerOffset, 2.f) << "the pointer did not move";
        EXPECT_EQ(SoulChoice::resolve(world, true), SoulChoice::Outcome::Opened);
        EXPECT_EQ(SoulChoice::resolve(world, false), c.outcome);
        SoulChoice::reset();
    }

    window.setSize(size);
    window.setPosition(position);
    resized.size = {size.x, size.y};
    engine->dispatchEvent(resized);
    // Out of the way of the real game that a later test drives with the mouse.
    window.setVisible(false);
}
} // namespace
