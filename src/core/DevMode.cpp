#include "core/DevMode.h"

#include <algorithm>

namespace
{
bool devShortcuts = false;
} // namespace

bool DevMode::requested(const std::vector<std::string>& arguments, const char* environment)
{
    if (std::find(arguments.begin(), arguments.end(), "--dev") != arguments.end())
        return true;
    return environment && std::string(environment) == "1";
}

bool DevMode::enabled()
{
    return devShortcuts;
}

void DevMode::setEnabled(bool enabled)
{
    devShortcuts = enabled;
}
