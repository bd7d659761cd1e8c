#pragma once

#include "core/GameState.h"
#include "core/button.h"
#include "menus/RunSummaryPanel.h"

#include <SFML/System/Clock.hpp>

// Shown when the player dies: the game-over picture over a short burst of flame, and
// under it what the run amounted to with its three ways on (a new run, the same
// seed, the main menu). Escape returns to the main menu; holding the right button
// replays the flame.
class GameOverState : public GameState
{
public:
    static constexpr int kFlameFrames = 17;
    static constexpr float kFlameRate = 8.f;
    static constexpr float kSummaryTop = 490.f;

    explicit GameOverState(GroupList groups, const RunRecord& record = {});

    void update(float frameTime) override;
    void draw(sf::RenderWindow& window) override;
    void handleInput() override;
    void handleEvent(const sf::Event& event) override;

    // The flame frame shown `seconds` after the burst started, or -1 once it is over.
    static int flameFrame(float seconds);
    // Polled mouse and keys, split out so they can be driven without a real mouse:
    // a left press (once the press held from the run is released) runs the summary's
    // button under `pointer`.
    void applyButtons(bool leftHeld, bool rightHeld, sf::Vector2f pointer = {}, bool escapeHeld = false);
    void restartFlame() { flameClock_.restart(); }
    bool left() const { return left_; }
    const RunSummaryPanel& summary() const { return summary_; }

private:
    button picture_;
    RunSummaryPanel summary_;
    sf::Clock flameClock_;
    // A press still held from the run (the attack that ended it) must not skip the
    // screen before the player has seen it.
    bool leftReleased_ = false;
    bool left_ = false;
};
