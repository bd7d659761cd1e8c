#pragma once

#include "core/AtomicFile.h"

#include <json/value.h>

#include <string>

// Writes the game's JSON data files (the settings, the editor's room templates)
// in the one layout the committed files use, so a file saved without a change
// keeps every byte: tab indentation, members in key order, "key": value, one
// array element per line, and every real number in the shortest form that reads
// back as the same value (0.7 stays 0.7), with ".0" on whole numbers. Reading
// goes through JsonReader; replacing the file goes through AtomicFile.
class JsonWriter
{
public:
    // The document's text, ending with a newline. Non-finite numbers have no JSON
    // form: callers refuse them before writing (they come out as null here).
    static std::string text(const Json::Value& document);
    // The shortest decimal text of `value` that reads back as the same double.
    static std::string number(double value);
    // Writes text(document) over `path` through AtomicFile: a failed write leaves
    // the old file whole. False on failure, logged, with the reason in `problem`.
    static bool writeAtomically(const std::string& path, const Json::Value& document, std::string* problem = nullptr,
                                const AtomicFile::BeforeRename& beforeRename = {});
};
