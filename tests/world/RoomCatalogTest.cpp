// The floors' room lists come from the templates in the rooms folder: the
// shipped names in their places, a new family member joining, a broken or
// refused one left out with a Warning naming it.
#include "world/RoomCatalog.h"

#include "core/RoomNameRegistry.h"
#include "support/TestSupport.h"
#include "world/RoomFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

TEST(RoomCatalog, TheShippedTreeListsEveryTemplateInItsPlace)
{
    RoomCatalog::fill();
    EXPECT_EQ(RoomNameRegistry::names(ROOM_NORMAL, 1),
              (std::vector<std::string>{"sf_norm1", "sf_norm2", "sf_norm3", "sf_norm4", "sf_norm5", "sf_norm6"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_NORMAL, TUTORIAL_FLOOR), (std::vector<std::string>{"Tuto_1", "Tuto_2"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_BOSS, 2), (std::vector<std::string>{"tf_boss"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_SOUL, 0), (std::vector<std::string>{"ff_soul"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_SHOP, TUTORIAL_FLOOR), (std::vector<std::string>{"Tuto_5"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_ELITE, TUTORIAL_FLOOR), (std::vector<std::string>{"Tuto_4"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_HEAL, TUTORIAL_FLOOR), (std::vector<std::string>{"Tuto_3"}));
    EXPECT_TRUE(RoomNameRegistry::names(ROOM_SOUL, 2).empty());
    EXPECT_TRUE(RoomNameRegistry::names(ROOM_BOSS, TUTORIAL_FLOOR).empty());
    EXPECT_TRUE(RoomNameRegistry::names(42, 0).empty());
    // A failed lookup must not create entries.
    EXPECT_EQ(RoomNameRegistry::table().count(42), 0u);
}

TEST(RoomCatalog, NamesSortNaturally)
{
    EXPECT_TRUE(RoomCatalog::naturalLess("ff_norm2", "ff_norm10"));
    EXPECT_FALSE(RoomCatalog::naturalLess("ff_norm10", "ff_norm2"));
    EXPECT_TRUE(RoomCatalog::naturalLess("ff_norm6", "ff_norm_test"));
    EXPECT_TRUE(RoomCatalog::naturalLess("ff_boss", "ff_boss2"));
    EXPECT_FALSE(RoomCatalog::naturalLess("ff_norm1", "ff_norm1"));
}

TEST(RoomCatalog, NewRoomsJoinTheirFamilyAndBrokenOnesAreLeftOutWithAWarning)
{
    LogCapture log;
    const fs::path rooms = fs::path(::testing::TempDir()) / "umbravale_catalog_rooms";
    fs::remove_all(rooms);
    fs::create_directories(rooms);
    for (const char* shipped : {"ff_norm1", "ff_norm2", "ff_boss"})
        fs::copy_file(RoomFile::pathFor(shipped), rooms / (std::string(shipped) + ".json"));
    auto copyAs = [&](const std::string& name, const std::string& type)
    {
        std::ifstream in(RoomFile::pathFor("ff_norm1"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.replace(text.find("\"ff_norm1\""), 10, "\"" + name + "\"");
        text.replace(text.find("\"type\": 0"), 9, "\"type\": " + type);
        std::ofstream(rooms / (name + ".json")) << text;
    };
    copyAs("ff_norm10", "0");
    copyAs("ff_norm_test", "0");
    copyAs("ff_norm_elite", "3"); // a Normal room's name on an Elite room
    std::ofstream(rooms / "ff_norm7.json") << "{ \"name\": ";
    copyAs("draft", "0"); // no family: not a floor's

    RoomCatalog::fill(rooms.string() + "/");
    EXPECT_EQ(RoomNameRegistry::names(ROOM_NORMAL, 0),
              (std::vector<std::string>{"ff_norm1", "ff_norm2", "ff_norm10", "ff_norm_test"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_BOSS, 0), (std::vector<std::string>{"ff_boss"}));
    EXPECT_EQ(RoomNameRegistry::names(ROOM_ELITE, 0), (std::vector<std::string>{}));
    EXPECT_EQ(log.count("Warning"), 2) << log.text();
    EXPECT_EQ(log.count("left out of the floors"), 2) << log.text();
    EXPECT_EQ(log.count("ff_norm7.json left out"), 1) << log.text();
    EXPECT_EQ(log.count("ff_norm_elite.json left out"), 1) << log.text();
    EXPECT_NE(log.text().find("names a Normal room but its type is Elite"), std::string::npos) << log.text();

    fs::remove_all(rooms);
    RoomCatalog::fill();
}
} // namespace
