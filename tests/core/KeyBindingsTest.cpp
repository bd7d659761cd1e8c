#include "core/KeyBindings.h"

#include "support/SettingsFile.h"
#include "support/TestSupport.h"

#include <json/value.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using K = sf::Keyboard;
using Keys = std::vector<sf::Keyboard::Key>;

TEST(KeyBindings, BindingAKeyHeldElsewhereSwapsAndNoKeyEverServesTwoActions)
{
    struct Case
    {
        KeyBindings::Action action;
        sf::Keyboard::Key key;
        KeyBindings::Action swapped;
        Keys mine;
        Keys theirs; // of the swapped action
    };
    const std::vector<Case> cases = {
        {KeyBindings::DODGE, K::LShift, KeyBindings::ACTION_COUNT, {K::LShift}, {}},
        {KeyBindings::INTERACT, K::F, KeyBindings::PICK_UP, {K::F}, {K::E}},
        // The other action keeps its other key and takes the one shown here.
        {KeyBindings::DODGE, K::W, KeyBindings::UP, {K::W}, {K::Space, K::Z}},
        {KeyBindings::UP, K::Up, KeyBindings::ACTION_COUNT, {K::Up}, {}},
        {KeyBindings::UP, K::W, KeyBindings::ACTION_COUNT, {K::W}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(KeyBindings::memberName(c.action)) + " <- " + KeyBindings::keyName(c.key));
        KeyBindings bindings = KeyBindings::defaults();
        EXPECT_EQ(bindings.bind(c.action, c.key), c.swapped);
        EXPECT_EQ(bindings.keys(c.action), c.mine);
        if (c.swapped != KeyBindings::ACTION_COUNT)
            EXPECT_EQ(bindings.keys(c.swapped), c.theirs);
        for (int a = 0; a < KeyBindings::ACTION_COUNT; ++a)
            for (int b = a + 1; b < KeyBindings::ACTION_COUNT; ++b)
                for (sf::Keyboard::Key key : bindings.keys(static_cast<KeyBindings::Action>(a)))
                    EXPECT_FALSE(bindings.matches(static_cast<KeyBindings::Action>(b), key))
                        << KeyBindings::keyName(key) << " serves two actions";
    }
}

TEST(KeyBindings, AFileNamingUnknownKeysOrOneKeyTwiceGetsALineAndDefaultsForWhatIsWrong)
{
    struct Case
    {
        const char* member; // the "keyBindings" member, as JSON
        const char* line;   // the warning expected, or "" for none
        Keys dodge, interact, pickUp, map;
    };
    const std::vector<Case> cases = {
        {"null", "", {K::Space}, {K::E}, {K::F}, {K::M}}, // an older file: the defaults, silently
        {R"({"dodge": ["LShift"], "map": ["N"]})", "", {K::LShift}, {K::E}, {K::F}, {K::N}},
        {R"({"dodge": ["Hyperspace"], "map": ["N"]})", "\"dodge\" name an unknown key", {K::Space}, {K::E}, {K::F},
         {K::N}},
        {R"({"dodge": [], "map": ["N"]})", "\"dodge\" name an unknown key", {K::Space}, {K::E}, {K::F}, {K::N}},
        {R"({"interact": ["F"], "map": ["N"]})", "bound to both \"interact\" and \"pickUp\"", {K::Space}, {K::E},
         {K::F}, {K::N}},
        {R"({"dodge": ["G"], "interact": ["G"], "map": ["N"]})", "bound to both \"dodge\" and \"interact\"",
         {K::Space}, {K::E}, {K::F}, {K::N}},
        {R"("Space")", "is not an object", {K::Space}, {K::E}, {K::F}, {K::M}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.member);
        Json::Value member;
        ASSERT_TRUE(JsonReader::parseText(c.member, member) || std::string(c.member) == "null");
        LogCapture log;
        const KeyBindings bindings = KeyBindings::fromJson(member, "GameData.json");
        if (*c.line)
            EXPECT_EQ(log.count(c.line), 1) << log.text();
        else
            EXPECT_EQ(log.count("Warning"), 0) << log.text();
        EXPECT_EQ(bindings.keys(KeyBindings::DODGE), c.dodge);
        EXPECT_EQ(bindings.keys(KeyBindings::INTERACT), c.interact);
        EXPECT_EQ(bindings.keys(KeyBindings::PICK_UP), c.pickUp);
        EXPECT_EQ(bindings.keys(KeyBindings::MAP), c.map);
    }
}

TEST_F(SettingsFile, RebindingSurvivesARestartAndKeepsTheRestOfTheFile)
{
    write(R"({"languageSelected": 1, "volumeParameters": {"music": 0.25, "volume": 1.0, "sfx": 0.5}, "extra": 7})");
    GameSettings settings;
    loadSettings(settings);
    EXPECT_EQ(settings.keys, KeyBindings::defaults()) << "an older file has no keys: the defaults";
    settings.keys.bind(KeyBindings::INTERACT, K::F);
    settings.keys.bind(KeyBindings::UP, K::I);
    ASSERT_TRUE(saveKeyBindings(settings));

    GameSettings restarted;
    loadSettings(restarted);
    EXPECT_EQ(restarted.keys, settings.keys);
    EXPECT_EQ(restarted.keys.keys(KeyBindings::PICK_UP), Keys{K::E}) << "the swap was not kept";
    EXPECT_EQ(restarted.keys.keys(KeyBindings::UP), Keys{K::I});
    EXPECT_EQ(restarted.language, GameSettings::kFrench);
    EXPECT_FLOAT_EQ(restarted.music, 0.25f);
    EXPECT_EQ(reread()["extra"].asInt(), 7);
}
} // namespace
