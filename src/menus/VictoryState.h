#pragma once

#include "core/GameState.h"
#include "menus/RunSummaryPanel.h"

#include <SFML/System/Vector2.hpp>

// The ending: one full-screen picture, angelic or diabolic as the player's karma
// chose, and over its lower part what the run amounted to with its three ways on (a
// new run, the same seed, the main menu). Escape returns to the main menu.
class VictoryState : public GameState
{
public:
    static constexpr float kSummaryTop = 440.f;

    explicit VictoryState(GroupList groups, const RunRecord& record = {});

    void update(float frameTime) override;
    void draw(sf::RenderWindow& window) override;
    void handleInput() override;
    void handleEvent(const sf::Event& event) override;

    // Polled input, split out so it can be driven without a real mouse: a left press
    // (once the press held from the run is released) runs the summary's button under
    // `pointer`.
    void applyInput(bool leftHeld, bool escapeHeld, sf::Vector2f pointer = {});
    bool left() const { return left_; }
    const RunSummaryPanel& summary() const { return summary_; }

private:
    RunSummaryPanel summary_;
    // The attack that killed the last boss may still be held: only a new press counts.
    bool leftReleased_ = false;
    bool left_ = false;
};
