#include "world/FloorPictures.h"

#include "core/BackgroundFailures.h"

#include "support/TestSupport.h"
#include "support/TextureFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// Three floors of two small pictures each ("f0_a", "f0_b", ...); a floor may be
// given other files (a slow one, a missing one).
class FloorPicturesFlow : public TextureFixture
{
protected:
    void SetUp() override
    {
        TextureFixture::SetUp();
        BackgroundFailures::clear();
        for (int floor = 0; floor < 3; ++floor)
            for (const char* name : {"a", "b"})
            {
                const std::string key = "f" + std::to_string(floor) + "_" + name;
                files_[floor][key] = picture(key, 8, 8);
            }
    }
    void TearDown() override
    {
        joinFeeder();
        BackgroundFailures::clear();
        TextureFixture::TearDown();
    }

    FloorPictures::Source source()
    {
        return [this](int floor)
        {
            auto group = std::make_unique<TextureManager::Group>();
            for (const auto& [key, path] : files_[floor])
                group->add(key, path);
            return group;
        };
    }

    std::size_t presentOf(int floor)
    {
        std::size_t present = 0;
        for (const auto& [key, path] : files_[floor])
            present += TextureManager::isPresent(key) ? 1 : 0;
        return present;
    }

    static void waitWhileLoading(const FloorPictures& pictures)
    {
        for (int i = 0; i < 2000 && pictures.loading(); ++i)
            std::this_thread::sleep_for(5ms);
        ASSERT_FALSE(pictures.loading()) << "the loader did not finish";
    }

    // A named pipe stands for a picture on a slow disk: its reader waits until the
    // feeder writes a real picture into it, `after` from now.
    std::string slowPicture(const std::string& name)
    {
        const std::string gate = missing(name);
        EXPECT_EQ(::mkfifo(gate.c_str(), 0600), 0);
        return gate;
    }
    // Waits until the loader has opened the pipe (it is inside that picture), then
    // feeds the picture `after` from now.
    void feedOnceOpened(const std::string& gate, std::chrono::milliseconds after)
    {
        std::string bytes;
        {
            std::ifstream in(picture("gate_source", 8, 8), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        int fd = -1;
        for (int i = 0; i < 2000 && fd < 0; ++i)
        {
            fd = ::open(gate.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0)
                std::this_thread::sleep_for(5ms);
        }
        ASSERT_GE(fd, 0) << "the loader never opened the slow picture";
        feeder_ = std::thread(
            [fd, bytes, after]
            {
                std::this_thread::sleep_for(after);
                ::fcntl(fd, F_SETFL, 0);
                const ssize_t written = ::write(fd, bytes.data(), bytes.size());
                (void)written;
                ::close(fd);
            });
    }
    void joinFeeder()
    {
        if (feeder_.joinable())
            feeder_.join();
    }

    std::map<int, std::map<std::string, std::string>> files_;
    std::thread feeder_;
};

TEST_F(FloorPicturesFlow, TheNextFloorArrivesInTheBackgroundAndTheFloorLeftBehindGoes)
{
    LogCapture log;
    const std::size_t decodesBefore = TextureManager::decodeCount();
    FloorPictures pictures(source());
    pictures.require(0);
    EXPECT_EQ(presentOf(0), 2u) << "the floor being entered is complete before its room is built";
    pictures.settleOn(0);
    waitWhileLoading(pictures);
    EXPECT_EQ(presentOf(1), 2u);
    EXPECT_EQ(presentOf(2), 0u) << "only one floor ahead";

    pictures.require(1);
    pictures.settleOn(1);
    EXPECT_EQ(presentOf(0), 0u) << "the floor left behind is unloaded";
    EXPECT_EQ(pictures.heldFloors(), (std::vector<int>{1, 2}));
    waitWhileLoading(pictures);
    EXPECT_EQ(presentOf(2), 2u);

    pictures.releaseAll();
    EXPECT_EQ(presentOf(1) + presentOf(2), 0u) << "leaving releases every floor it loaded";
    EXPECT_EQ(TextureManager::decodeCount() - decodesBefore, 6u) << "each picture decoded once";
    EXPECT_EQ(log.count("already loaded"), 0);
}

TEST_F(FloorPicturesFlow, EnteringAFloorBeforeItsLoaderEndsLoadsOnlyWhatIsMissingAndNothingTwice)
{
    // First in key order: the loader waits on it before anything else of the floor.
    files_[1]["f1_0_slow"] = slowPicture("f1_0_slow");
    LogCapture log;
    FloorPictures pictures(source());
    pictures.require(0);
    const std::size_t decodesBefore = TextureManager::decodeCount();
    pictures.settleOn(0);
    feedOnceOpened(files_[1]["f1_0_slow"], 300ms);
    EXPECT_TRUE(pictures.loading());

    // The boss room's door is used while the loader waits on the slow picture: the
    // step waits for that picture in hand, then loads the rest itself.
    pictures.require(1);
    EXPECT_EQ(presentOf(1), 3u) << "nothing of the new floor is missing when its room is built";
    EXPECT_EQ(TextureManager::decodeCount() - decodesBefore, 3u) << "none decoded twice";
    EXPECT_EQ(log.count("already loaded"), 0) << "no present picture replaced";
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(TextureManager::decodeCount() - decodesBefore, 3u) << "the stopped loader loads nothing more";
}

TEST_F(FloorPicturesFlow, LeavingWhileTheNextFloorLoadsLeavesNoneOfItsPicturesBehind)
{
    files_[1]["f1_0_slow"] = slowPicture("f1_0_slow");
    // The first floor came with the loading screen: its screen unloads it, not the floor.
    TextureManager::loadTexture("f0_a", files_[0]["f0_a"]);
    TextureManager::loadTexture("f0_b", files_[0]["f0_b"]);
    {
        FloorPictures pictures(source());
        pictures.require(0);
        pictures.settleOn(0);
        feedOnceOpened(files_[1]["f1_0_slow"], 200ms);
        EXPECT_TRUE(pictures.loading());
        // The run goes while the loader waits on a slow picture.
    }
    joinFeeder();
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(presentOf(1), 0u) << "the loader brought pictures after the run had gone";
    EXPECT_EQ(presentOf(0), 2u) << "the loading screen's pictures are its screen's to unload";
}

TEST_F(FloorPicturesFlow, AFailedPictureOnTheLoaderEndsTheGameFromTheMainThread)
{
    const std::string lost = missing("f1_lost");
    files_[1]["f1_lost"] = lost;
    FloorPictures pictures(source());
    pictures.require(0);
    pictures.settleOn(0);
    waitWhileLoading(pictures);
    try
    {
        BackgroundFailures::rethrowIfAny();
        ADD_FAILURE() << "the failure did not reach the main thread";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "Failed to load texture: " + lost);
    }
}
} // namespace
