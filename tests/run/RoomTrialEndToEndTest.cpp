// "umbravale --room NAME" starts a run in that one room: the real binary, run
// until it has built its room, says which room it built.
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
std::string slurp(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(RoomTrial, TheRoomOptionStartsARunInThatRoom)
{
    if (!GameProcess::displayAvailable())
        GTEST_SKIP() << "needs an X display";
    const std::filesystem::path log = std::filesystem::temp_directory_path() / "umbravale_room_option.log";
    std::filesystem::remove(log);
    // The game is stopped as soon as its room is built (or after two minutes on a busy machine).
    const std::string game = std::string(UMBRAVALE_GAME_BINARY) + " --room sf_elite --seed 5";
    GameProcess::run("sh -c '" + game + " > " + log.string() +
                     " 2>&1 & p=$!; for i in $(seq 240); do grep -q \"Room: \" " + log.string() +
                     " && break; sleep 0.5; done; kill $p; wait $p'");
    const std::string text = slurp(log);
    EXPECT_NE(text.find("Room: sf_elite"), std::string::npos) << text;
    EXPECT_EQ(text.find("Room: ", text.find("Room: ") + 1), std::string::npos) << "one room only:\n" << text;
    EXPECT_EQ(text.find("Generated floor"), std::string::npos) << "no generated floor:\n" << text;
    std::filesystem::remove(log);
}
} // namespace
