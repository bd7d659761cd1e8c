#include "core/RunSeed.h"

#include "core/CommandLine.h"
#include "core/Logger.h"

#include <cstdlib>
#include <optional>

namespace
{
unsigned programSeed = 0;
bool programSeedGiven = false;
unsigned runSeed = 0;
std::optional<unsigned> replayed;

std::optional<unsigned> parse(const std::string& text)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long long value = std::stoull(text);
    if (value > 4294967295ull)
        return std::nullopt;
    return static_cast<unsigned>(value);
}

// The seed given to the program, if any: the command line wins over the environment.
std::optional<std::string> givenText(const std::vector<std::string>& arguments, const char* environment)
{
    return CommandLine::value(arguments, "--seed", environment);
}
} // namespace

unsigned RunSeed::choose(const std::vector<std::string>& arguments, const char* environment, unsigned timeSeed)
{
    const std::optional<std::string> text = givenText(arguments, environment);
    if (!text)
        return timeSeed;
    if (const std::optional<unsigned> seed = parse(*text))
        return *seed;
    Logger::Warning("The seed \"" + *text + "\" is not a whole number: using the time");
    return timeSeed;
}

bool RunSeed::given(const std::vector<std::string>& arguments, const char* environment)
{
    const std::optional<std::string> text = givenText(arguments, environment);
    return text && parse(*text);
}

void RunSeed::apply(unsigned seed, bool given)
{
    programSeed = seed;
    programSeedGiven = given;
    std::srand(seed);
    Logger::Info("Seed: " + std::to_string(seed));
}

unsigned RunSeed::startRun()
{
    runSeed = replayed ? *replayed : programSeedGiven ? programSeed : static_cast<unsigned>(std::rand());
    replayed.reset();
    std::srand(runSeed);
    Logger::Info("Run seed: " + std::to_string(runSeed));
    return runSeed;
}

void RunSeed::replayNext(unsigned seed)
{
    replayed = seed;
}

unsigned RunSeed::ofRun()
{
    return runSeed;
}
