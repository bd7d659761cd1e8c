#include "world/RoomCatalog.h"

#include "core/Logger.h"
#include "core/RoomNameRegistry.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <vector>

bool RoomCatalog::naturalLess(const std::string& a, const std::string& b)
{
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
    {
        if (digit(a[i]) && digit(b[j]))
        {
            std::size_t iEnd = i, jEnd = j;
            while (iEnd < a.size() && digit(a[iEnd]))
                ++iEnd;
            while (jEnd < b.size() && digit(b[jEnd]))
                ++jEnd;
            // Leading zeros aside, the longer run is the larger number.
            std::string x = a.substr(i, iEnd - i), y = b.substr(j, jEnd - j);
            x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
            y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size())
                return x.size() < y.size();
            if (x != y)
                return x < y;
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

void RoomCatalog::fill(const std::string& directory, const RoomValidator::PictureCheck& picture)
{
    RoomNameRegistry::Table& table = RoomNameRegistry::mutableTable();
    table.clear();

    std::vector<std::string> stems;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".json")
            stems.push_back(it->path().stem().string());
    if (error)
        Logger::Warning("Room templates: cannot list " + directory + ": " + error.message());
    std::sort(stems.begin(), stems.end(), naturalLess);

    for (const std::string& stem : stems)
    {
        const std::optional<RoomValidator::Family> family = RoomValidator::familyOf(stem);
        if (!family)
            continue;
        const std::string path = directory + stem + ".json";
        std::string why;
        try
        {
            const RoomFile room = RoomFile::load(path);
            if (room.name != stem)
                why = "it names itself \"" + room.name + "\"";
            else
                why = RoomValidator::problem(room, picture);
        }
        catch (const std::exception& failure)
        {
            why = failure.what();
        }
        if (!why.empty())
        {
            Logger::Warning("Room template " + path + " left out of the floors: " + why);
            continue;
        }
        table[family->type][family->floor].push_back(stem);
    }
}

void RoomCatalog::ensureFilled()
{
    if (RoomNameRegistry::table().empty())
        fill(RoomFile::kDirectory, [](const std::string&, int) { return true; });
}
