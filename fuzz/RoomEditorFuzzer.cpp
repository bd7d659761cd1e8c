#include "FuzzSupport.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "world/RoomFile.h"
#include "world/RoomTemplate.h"
#include "world/RoomValidator.h"

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The editor's reader on any text, then its writer down to the text it puts in
// the file: whatever the editor could read, it must write as text that both
// readers take back, and saving what it read back must give the same text.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceLogForFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::string> enemies{"Kahiyu", "Zeyn", "Nazar", "ToaTao"};
    Json::Value root;
    if (!JsonReader::parseText(std::string(reinterpret_cast<const char*>(data), size), root) || !root.isObject())
        return 0;
    RoomTemplate edited;
    try
    {
        edited = RoomTemplate::fromJson(root, "fuzz.json", enemies);
    }
    catch (const JsonTypeError&)
    {
        return 0;
    }
    // The writer refuses these before writing anything.
    if (!RoomValidator::nonFiniteNumber(edited.toRoomFile()).empty())
        return 0;
    // From here on nothing may fail: the saved text is the editor's own.
    const std::string text = JsonWriter::text(edited.toJson());
    Json::Value written;
    if (!JsonReader::parseText(text, written))
        __builtin_trap();
    RoomFile::fromJson(written, "saved.json");
    const std::string again = JsonWriter::text(RoomTemplate::fromJson(written, "saved.json", enemies).toJson());
    if (again != text)
        __builtin_trap();
    return 0;
}
