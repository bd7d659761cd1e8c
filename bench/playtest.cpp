// The playtest bot's figures: each player style fights every room template with
// enemies (normal, elite and boss rooms of the three floors) over many seeds, and
// plays whole runs. Per room: the share of seeds won, the median and 90th
// percentile time to clear, the median health lost where it won, the share of
// seeds the player fell in and the earliest fall. Fixed 60 Hz frame time, seeded.
// Run on an X display (the player's pictures are loaded), e.g.
//   ALSOFT_DRIVERS=null xvfb-run -a build/bench/playtest --seeds 200
// Options: --seeds N, --first SEED, --players still,novice,careful, --floors 0,1,2,
// --rooms ff_norm1,..., --runs N (whole runs per player; 0 for none), --karma K,
// --verbose 1 (where each fight that timed out stood).

#include "ContentRoot.h"
#include "playtest/Playtest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

float quantile(std::vector<float> values, float q)
{
    if (values.empty())
        return -1.f;
    std::sort(values.begin(), values.end());
    const std::size_t i = std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<float>(values.size())));
    return values[i];
}

std::string figure(float value, const char* format = "%.1f")
{
    if (value < 0.f)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The figures of many fights of one room (or of a group of rooms).
struct Tally
{
    int fights = 0;
    int won = 0;
    int died = 0;
    std::vector<float> clearTimes;
    std::vector<float> lostWhenWon;
    float earliestFall = -1.f;

    void add(const Playtest::Fight& f)
    {
        ++fights;
        if (f.won)
        {
            ++won;
            clearTimes.push_back(f.seconds);
            lostWhenWon.push_back(f.healthLost);
        }
        if (f.died)
        {
            ++died;
            earliestFall = earliestFall < 0.f ? f.seconds : std::min(earliestFall, f.seconds);
        }
    }
    void print(const std::string& label) const
    {
        std::printf("  %-14s won %5.1f%%  clear median %6s s  p90 %6s s  health lost median %5s%%  fell %5.1f%%  "
                    "earliest fall %6s s\n",
                    label.c_str(), 100.0 * won / std::max(fights, 1), figure(quantile(clearTimes, 0.5f)).c_str(),
                    figure(quantile(clearTimes, 0.9f)).c_str(), figure(quantile(lostWhenWon, 0.5f), "%.0f").c_str(),
                    100.0 * died / std::max(fights, 1), figure(earliestFall).c_str());
    }
};
} // namespace

int main(int argc, char** argv)
{
    int seeds = 200;
    unsigned first = 1;
    int runs = -1;
    float karma = 0.f;
    bool verbose = false;
    std::vector<std::string> players = {"still", "novice", "careful"};
    std::vector<int> floors = {0, 1, 2};
    std::vector<std::string> onlyRooms;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--seeds")
            seeds = std::atoi(value.c_str());
        else if (key == "--first")
            first = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        else if (key == "--players")
            players = split(value);
        else if (key == "--floors")
        {
            floors.clear();
            for (const std::string& f : split(value))
                floors.push_back(std::atoi(f.c_str()));
        }
        else if (key == "--rooms")
            onlyRooms = split(value);
        else if (key == "--runs")
            runs = std::atoi(value.c_str());
        else if (key == "--verbose")
            verbose = value == "1";
        else if (key == "--karma")
            karma = static_cast<float>(std::atof(value.c_str()));
        else
        {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (runs < 0)
        runs = seeds;
    if (!enterContentRoot())
        return 1;
    Playtest::prepare();

    std::printf("playtest: seeds %u..%u, 60 Hz, karma %.0f\n", first, first + static_cast<unsigned>(seeds) - 1, karma);
    for (const std::string& playerName : players)
    {
        PlaytestBot::Style style;
        if (!PlaytestBot::parse(playerName, style))
        {
            std::fprintf(stderr, "unknown player %s\n", playerName.c_str());
            return 2;
        }
        // The still player only has to live; a minute shows it.
        const float limit = style == PlaytestBot::Style::Still ? 60.f : 300.f;
        std::printf("\n%s (fights end after %.0f s)\n", playerName.c_str(), limit);
        for (int floor : floors)
        {
            Tally normals;
            for (const std::string& room : Playtest::fightingRooms(floor))
            {
                if (!onlyRooms.empty() && std::find(onlyRooms.begin(), onlyRooms.end(), room) == onlyRooms.end())
                    continue;
                Tally tally;
                for (int s = 0; s < seeds; ++s)
                {
                    const Playtest::Fight fight =
                        Playtest::fightRoom(room, floor, style, first + static_cast<unsigned>(s), limit, karma);
                    tally.add(fight);
                    if (verbose && !fight.standoff.empty())
                        std::printf("    %s seed %u timed out: %s\n", room.c_str(), first + static_cast<unsigned>(s),
                                    fight.standoff.c_str());
                }
                tally.print(room);
                if (room.find("norm") != std::string::npos)
                {
                    normals.fights += tally.fights, normals.won += tally.won, normals.died += tally.died;
                    normals.clearTimes.insert(normals.clearTimes.end(), tally.clearTimes.begin(),
                                              tally.clearTimes.end());
                    normals.lostWhenWon.insert(normals.lostWhenWon.end(), tally.lostWhenWon.begin(),
                                               tally.lostWhenWon.end());
                    if (tally.earliestFall >= 0.f)
                        normals.earliestFall = normals.earliestFall < 0.f
                                                   ? tally.earliestFall
                                                   : std::min(normals.earliestFall, tally.earliestFall);
                }
                std::fflush(stdout);
            }
            if (normals.fights > 0)
                normals.print("floor " + std::to_string(floor + 1) + " norm");
        }

        if (runs == 0 || !onlyRooms.empty())
            continue;
        int won = 0;
        std::vector<float> wonLengths;
        std::map<std::string, int> endings;
        for (int s = 0; s < runs; ++s)
        {
            const Playtest::RunOutcome run = Playtest::playRun(style, first + static_cast<unsigned>(s), 3600.f);
            if (run.won)
                ++won, wonLengths.push_back(run.seconds / 60.f);
            ++endings[run.endedIn];
        }
        std::printf("  whole runs: %d, won %.1f%%, won run median %s min (p90 %s min); ended in:", runs,
                    100.0 * won / std::max(runs, 1), figure(quantile(wonLengths, 0.5f)).c_str(),
                    figure(quantile(wonLengths, 0.9f)).c_str());
        for (const auto& [where, count] : endings)
            std::printf(" %s %d,", where.c_str(), count);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
