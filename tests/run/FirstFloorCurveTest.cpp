#include "playtest/Playtest.h"

#include "core/Logger.h"
#include "core/RoomNameRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The first floor must stay winnable by a careful newcomer and survivable for a
// while by one who only stands there: the playtest bot's players fight every
// first-floor room over a few seeds, and the floor of their figures is held here.
// (The full figures over many seeds are the playtest benchmark's.)
namespace
{
const unsigned kSeeds[] = {1, 2, 3, 4, 5};

struct FirstFloorCurve : ::testing::Test
{
    void SetUp() override { Playtest::prepare(); }
    void TearDown() override { Logger::reset(); }
    static std::vector<std::string> normalRooms() { return RoomNameRegistry::names(ROOM_NORMAL, 0); }
};

TEST_F(FirstFloorCurve, ACarefulPlayerClearsNearlyEveryRoomLosingLittleHealth)
{
    int fights = 0, won = 0;
    std::vector<float> lost;
    std::string failures;
    for (const std::string& room : normalRooms())
        for (unsigned seed : kSeeds)
        {
            const Playtest::Fight fight = Playtest::fightRoom(room, 0, PlaytestBot::Style::Careful, seed, 180.f);
            ++fights;
            if (fight.won)
            {
                ++won;
                lost.push_back(fight.healthLost);
            }
            else
                failures += " " + room + "/" + std::to_string(seed) + (fight.died ? " fell" : " timed out");
        }
    ASSERT_FALSE(lost.empty()) << "a careful player cleared no first-floor room:" << failures;
    std::sort(lost.begin(), lost.end());
    EXPECT_GE(won * 100, fights * 90) << won << " of " << fights << " rooms cleared;" << failures;
    EXPECT_LE(lost[lost.size() / 2], 35.f) << "median health lost in a cleared room";
}

TEST_F(FirstFloorCurve, APlayerWhoStandsStillLivesLongEnoughToReadTheRoom)
{
    for (const std::string& room : normalRooms())
        for (unsigned seed : kSeeds)
        {
            const Playtest::Fight fight = Playtest::fightRoom(room, 0, PlaytestBot::Style::Still, seed, 25.f);
            EXPECT_FALSE(fight.died) << room << " seed " << seed << ": a still player fell after " << fight.seconds
                                     << " s";
        }
}
} // namespace
