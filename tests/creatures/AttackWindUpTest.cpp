#include "creatures/EnemyDatabase.h"
#include "creatures/Nazar.h"
#include "creatures/NazarBrambles.h"
#include "creatures/SoulChoice.h"
#include "creatures/TheGod.h"
#include "creatures/ToaTao.h"
#include "support/EnemyWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

// Every blow is announced: before it hurts, the attack shows for at least
// kLeastWindUp seconds, so a player who watches can step away or dodge.
namespace
{
constexpr float kFrame = 1.f / 60.f;
constexpr float kLeastWindUp = 0.35f;

struct AttackWindUp : ::testing::Test
{
    void SetUp() override
    {
        std::srand(9);
        loadGameEnemyData();
    }
    void TearDown() override
    {
        SoulChoice::reset();
        loadGameEnemyData();
    }
    static void tune(const std::function<void(EnemyRecords&)>& change)
    {
        EnemyRecords records = EnemyDatabase::records();
        change(records);
        EnemyDatabase::setRecords(records);
    }
    // Steps until the first blow, noting when `announced` last turned true before
    // it: the seconds from that moment to the blow (negative when never announced).
    float windUpBeforeFirstBlow(const std::function<bool()>& announced, float seconds)
    {
        float since = -1.f;
        bool was = false;
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i)
        {
            world.step(1, kFrame);
            const bool now = announced();
            if (now && !was)
                since = 0.f;
            else if (since >= 0.f)
                since += kFrame;
            was = now;
            if (!world.blows.empty())
                return since;
        }
        ADD_FAILURE() << "no blow in " << seconds << " s";
        return -1.f;
    }
    FakeWorld world;
};

// The wolf's bite: placed beside the player, it bites when its jaws close, not on
// the frame it appears.
TEST_F(AttackWindUp, TheWolfBitesWhenItsJawsCloseNotAsItAppears)
{
    tune([](EnemyRecords& r) { r.theGod.attack1.goodProb = 0, r.theGod.attack2.goodProb = 100, r.theGod.attackDelay = 0.2f; });
    const sf::Vector2f centre(TheGod::kCentreX, TheGod::kCentreY);
    world.movePlayer(centre + sf::Vector2f(0.f, 150.f));
    auto* god = static_cast<TheGod*>(world.entities.add(std::make_unique<TheGod>(world, centre)));
    const float windUp = windUpBeforeFirstBlow(
        [&] { return god->state() == TheGod::WOLF && god->step() >= 2 && god->currentKey().find("Wolf_Attack") != std::string::npos; },
        10.f);
    EXPECT_GE(windUp, kLeastWindUp - kFrame) << "the wolf bit " << windUp << " s after it appeared";
}

// ToaTao's dash: it crouches behind its spear before it runs at the player.
TEST_F(AttackWindUp, ToaTaoCrouchesBeforeItsDash)
{
    tune([](EnemyRecords& r) { r.toaTao.attack1.prob = 0, r.toaTao.attack2.prob = 100; });
    world.movePlayer({0.f, 0.f});
    auto* tao = static_cast<ToaTao*>(world.entities.add(std::make_unique<ToaTao>(world, sf::Vector2f(300.f, 40.f))));
    const float windUp =
        windUpBeforeFirstBlow([&] { return tao->state() == 2 && tao->currentKey() == "ToaTao_Attack_Down_P01"; }, 20.f);
    EXPECT_GE(windUp, kLeastWindUp - kFrame) << "the dash hurt " << windUp << " s after it was announced";
}

// Nazar's brambles: they show under the player before their thorns hurt.
TEST_F(AttackWindUp, NazarsBramblesShowBeforeTheyHurt)
{
    world.movePlayer({0.f, 300.f});
    world.entities.add(std::make_unique<Nazar>(world, sf::Vector2f(0.f, 0.f)));
    const float windUp = windUpBeforeFirstBlow(
        [&]
        {
            return world.entities.any([](const Entity& e)
                                      { return dynamic_cast<const NazarBrambles*>(&e) && !e.isLeaving(); });
        },
        20.f);
    EXPECT_GE(windUp, kLeastWindUp - kFrame) << "the brambles hurt " << windUp << " s after they showed";
}
} // namespace
