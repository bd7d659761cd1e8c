#pragma once

#include "run/RunRecord.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <array>
#include <string>
#include <vector>

namespace sf
{
class RenderTarget;
}

// What a run amounted to, on the game-over and victory screens: the time played, the
// floor and room reached, the enemies felled, the souls reaped and spared, the gold
// gathered, the final karma and the seed, in the shown language; under them the
// three ways on: a new run, the same seed again, the main menu.
class RunSummaryPanel
{
public:
    enum Choice
    {
        NONE = -1,
        PLAY_AGAIN = 0,
        SAME_SEED = 1,
        MAIN_MENU = 2,
    };

    // The panel's top edge at `top`, centred across the screen.
    RunSummaryPanel(const RunRecord& record, float top);

    // The summary's lines in `language`.
    static std::vector<std::string> lines(const RunRecord& record, unsigned language);
    // "12:05", or "1:02:05" past the hour.
    static std::string clock(float seconds);

    void draw(sf::RenderTarget& target);
    // The button at a point of the game's space, or NONE.
    Choice choiceAt(sf::Vector2f point) const;
    void hover(sf::Vector2f point) { hovered_ = choiceAt(point); }
    sf::FloatRect buttonBounds(Choice choice) const;

    // Starts what the button says: a new run (`SAME_SEED`: on this run's seed) or the
    // main menu. The screen showing the panel is left.
    void choose(Choice choice) const;

    const RunRecord& record() const { return record_; }

private:
    RunRecord record_;
    sf::RectangleShape back_;
    sf::Text text_;
    std::array<sf::RectangleShape, 3> buttons_;
    std::array<sf::Text, 3> labels_;
    Choice hovered_ = NONE;
};
