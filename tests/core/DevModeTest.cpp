#include "core/DevMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(DevMode, OnlyDevOrTheVariableAtOneTurnsTheShortcutsOn)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* environment;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{}, nullptr, false},
        {{"--seed", "5", "--windowed"}, nullptr, false},
        {{}, "0", false},
        {{}, "", false},
        {{"--developer"}, nullptr, false},
        {{"--seed", "5", "--dev"}, nullptr, true},
        {{}, "1", true},
    };
    for (const Case& c : cases)
    {
        std::string arguments;
        for (const std::string& argument : c.arguments)
            arguments += argument + " ";
        EXPECT_EQ(DevMode::requested(c.arguments, c.environment), c.expected)
            << arguments << "/ " << (c.environment ? c.environment : "(no variable)");
    }
}
} // namespace
