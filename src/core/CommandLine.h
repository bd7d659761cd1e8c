#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's command-line options, read one way everywhere: "--name VALUE" or
// "--name=VALUE" for an option with a value, "--name" alone for a switch. An
// option's environment variable stands in where the command line does not give it.
class CommandLine
{
public:
    // The value of `name` ("--seed"); else `environment` when it is set; else nothing.
    // "--name" as the last argument gives an empty value.
    static std::optional<std::string> value(const std::vector<std::string>& arguments, const std::string& name,
                                            const char* environment = nullptr);
    // Whether the switch `name` is given, or its environment variable is "1".
    static bool has(const std::vector<std::string>& arguments, const std::string& name,
                    const char* environment = nullptr);
};
