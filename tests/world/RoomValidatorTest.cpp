// What a room must be to be played: a table of rooms spoilt one way each, every
// one refused with a reason an author can act on, and the rooms that pass.
#include "world/RoomValidator.h"

#include "core/RoomNameRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// Pictures exist except the one called "missing".
bool picture(const std::string& key, int)
{
    return key != "missing";
}

// A first-floor Normal room the game can play: a square floor, the four doors
// the generator needs, one spawner of one kind.
RoomFile playableNormalRoom()
{
    RoomFile room;
    room.name = "ff_norm_valid";
    room.type = ROOM_NORMAL;
    room.texture = "ff_norm1";
    room.boundaries = {{0.f, 0.f}, {1000.f, 0.f}, {1000.f, 1000.f}, {0.f, 1000.f}};
    room.doors = {{{500.f, 950.f}, DOOR_BOTTOM, true, false, {}},
                  {{500.f, 50.f}, DOOR_TOP, false, true, {0.f, -100.f}},
                  {{50.f, 500.f}, DOOR_LEFT, true, true, {}},
                  {{950.f, 500.f}, DOOR_RIGHT, true, true, {}}};
    room.spawners = {{{500.f, 500.f}, 0, {"Zeyn"}}};
    room.minEnemies = 1;
    room.maxEnemies = 1;
    room.dynamicProps = {{0.5f, false, false, false, true, {{{300.f, 300.f}, "pot", 100}}}};
    room.walls = {{{200.f, 200.f}, "wall_01", {{-50.f, -10.f}, {50.f, -10.f}, {50.f, 10.f}}}};
    return room;
}

TEST(RoomValidator, RefusesEachRoomTheGameCouldNotPlayWithItsReason)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct
    {
        const char* what;
        void (*spoil)(RoomFile&);
        const char* reason;
    } cases[] = {
        {"two vertices", [](RoomFile& r) { r.boundaries.resize(2); }, "at least 3 vertices"},
        {"an infinite door", [](RoomFile& r) { r.doors[2].position.x = kInfinity; },
         "doors[2].x is not a finite number"},
        {"a spawner at NaN", [](RoomFile& r) { r.spawners[0].position.y = std::nanf(""); },
         "spawners[0].y is not a finite number"},
        {"a wall vertex far away", [](RoomFile& r) { r.walls[0].boundaries[1].x = 1e6f; },
         "walls[0].boundaries[1].x = 1e+06 lies beyond"},
        {"the largest float as a position", [](RoomFile& r) { r.boundaries[2].y = 3.4028235e38f; }, "boundaries[2].y"},
        {"a sprite delta beyond the range", [](RoomFile& r) { r.doors[1].spriteDelta.y = -100001.f; },
         "doors[1].spriteDeltaY"},
        {"a negative collection chance", [](RoomFile& r) { r.dynamicProps[0].chance = -0.5f; },
         "dynamicProps[0].chance = -0.5 is a negative chance"},
        {"a negative item weight", [](RoomFile& r) { r.dynamicProps[0].props[0].chance = -1; },
         "dynamicProps[0].props[0].chance"},
        {"an unknown type", [](RoomFile& r) { r.type = 9; }, "type 9"},
        {"a type its name does not say", [](RoomFile& r) { r.type = ROOM_ELITE; },
         "\"ff_norm_valid\" names a Normal room but its type is Elite"},
        {"no picture", [](RoomFile& r) { r.texture.clear(); }, "no picture"},
        {"a picture that does not exist", [](RoomFile& r) { r.texture = "missing"; }, "\"missing\" (texture)"},
        {"a karma picture that does not exist", [](RoomFile& r) { r.goodTexture = "missing"; }, "goodTexture"},
        {"negative bounds", [](RoomFile& r) { r.minEnemies = -1; }, "negative"},
        {"more enemies than spawners", [](RoomFile& r) { r.maxEnemies = 2; }, "up to 2 enemies but has 1 spawners"},
        {"a spawner with no kind", [](RoomFile& r) { r.spawners[0].enemies.clear(); }, "Spawner #0 has no enemy"},
        {"a spawner off the floor",
         [](RoomFile& r) {
             r.spawners[0].position = {1500.f, 500.f};
         },
         "Spawner #0 at 1500, 500 stands off the floor"},
        {"a door off the floor",
         [](RoomFile& r) {
             r.doors[3].position = {1050.f, 500.f};
         },
         "Door 3 at 1050, 500 stands off the floor"},
        {"a door with no direction", [](RoomFile& r) { r.doors[2].direction = 7; }, "Door 2 has no direction"},
        {"no entrance", [](RoomFile& r) { r.doors[0].input = false; }, "Bottom door"},
        {"no left door", [](RoomFile& r) { r.doors[2].output = false; }, "Left door"},
        {"no right door", [](RoomFile& r) { r.doors.pop_back(); }, "Right door"},
        {"no top exit", [](RoomFile& r) { r.doors[1].output = false; }, "Top door"},
        {"a boss with no exit",
         [](RoomFile& r)
         {
             r.name = "ff_boss";
             r.type = ROOM_BOSS;
             r.doors.resize(1);
         },
         "Boss room needs a Top door"},
    };
    ASSERT_EQ(RoomValidator::problem(playableNormalRoom(), picture), "");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RoomFile room = playableNormalRoom();
        c.spoil(room);
        const std::string problem = RoomValidator::problem(room, picture);
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
}

TEST(RoomValidator, BossAndTutorialRoomsNeedOnlyTheirWayInAndOut)
{
    RoomFile boss = playableNormalRoom();
    boss.name = "sf_boss";
    boss.type = ROOM_BOSS;
    boss.doors.resize(2);
    EXPECT_EQ(RoomValidator::problem(boss, picture), "");

    RoomFile lesson = boss;
    lesson.name = "Tuto_3";
    lesson.type = ROOM_HEAL;
    EXPECT_EQ(RoomValidator::problem(lesson, picture), "");
    // A name without a family may hold any type (a draft the floors never draw).
    RoomFile draft = boss;
    draft.name = "draft";
    draft.type = ROOM_SHOP;
    draft.doors = playableNormalRoom().doors;
    EXPECT_EQ(RoomValidator::problem(draft, picture), "");
}

TEST(RoomValidator, NameFamiliesGiveTypeAndFloor)
{
    const struct
    {
        const char* name;
        bool known;
        int type;
        int floor;
    } cases[] = {
        {"ff_norm1", true, ROOM_NORMAL, 0},
        {"ff_norm_test", true, ROOM_NORMAL, 0},
        {"sf_elite", true, ROOM_ELITE, 1},
        {"tf_boss2", true, ROOM_BOSS, 2},
        {"sf_soul", true, ROOM_SOUL, 1},
        {"ff_shop", true, ROOM_SHOP, 0},
        {"tf_heal", true, ROOM_HEAL, 2},
        {"Tuto_4", true, ROOM_ELITE, TUTORIAL_FLOOR},
        {"Tuto_2", true, ROOM_NORMAL, TUTORIAL_FLOOR},
        {"xf_norm1", false, 0, 0},
        {"ff_", false, 0, 0},
        {"arena", false, 0, 0},
        {"Tuto_9", false, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto family = RoomValidator::familyOf(c.name);
        ASSERT_EQ(family.has_value(), c.known);
        if (family)
        {
            EXPECT_EQ(family->type, c.type);
            EXPECT_EQ(family->floor, c.floor);
        }
    }
}
} // namespace
