#pragma once

#include "world/RoomFile.h"

#include <functional>
#include <optional>
#include <string>

// The one statement of what a room template must be for the game to play it:
// the editor asks before saving, the catalogue before a floor may draw the room,
// and the templates test of every shipped room. Each rule says what is wrong in
// words an author can act on.
class RoomValidator
{
public:
    // The type and floor a room name's family gives it: "ff_norm…" is a Normal
    // room of the first floor, "sf_elite…" an Elite room of the second, and the
    // tutorial's five rooms have theirs by name. None for any other name.
    struct Family
    {
        int type = 0;
        int floor = 0;
    };
    static std::optional<Family> familyOf(const std::string& name);
    // The floor a room belongs to: its family's, else that of its picture's prefix
    // ("ff", "sf", "tf", "Tu"); none for any other.
    static std::optional<int> floorOf(const std::string& name, const std::string& texture);

    // Whether a picture key can be shown for a room of this floor (the floor of
    // the name's family, or of the key's own prefix). The game's check looks for
    // the picture's file; tests may give their own.
    using PictureCheck = std::function<bool(const std::string& key, int floor)>;
    static bool pictureFileExists(const std::string& key, int floor);

    // Farthest a position may lie from the origin, on either axis.
    static constexpr float kMaxCoordinate = 100000.f;

    // Why the game could not play `room`, or "" when it can.
    static std::string problem(const RoomFile& room, const PictureCheck& picture = pictureFileExists);
    // The first number of the file that is not finite ("doors[1].x is not a finite
    // number"), or "": such a value must never be written.
    static std::string nonFiniteNumber(const RoomFile& room);
};
