#include "core/CommandLine.h"

#include <algorithm>

std::optional<std::string> CommandLine::value(const std::vector<std::string>& arguments, const std::string& name,
                                              const char* environment)
{
    const std::string joined = name + "=";
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& argument = arguments[i];
        if (argument == name)
            return i + 1 < arguments.size() ? arguments[i + 1] : std::string();
        if (argument.rfind(joined, 0) == 0)
            return argument.substr(joined.size());
    }
    if (environment)
        return std::string(environment);
    return std::nullopt;
}

bool CommandLine::has(const std::vector<std::string>& arguments, const std::string& name, const char* environment)
{
    if (std::find(arguments.begin(), arguments.end(), name) != arguments.end())
        return true;
    return environment && std::string(environment) == "1";
}
