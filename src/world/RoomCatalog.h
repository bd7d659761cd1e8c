#pragma once

#include "world/RoomFile.h"
#include "world/RoomValidator.h"

#include <string>

// Fills the RoomNameRegistry from the rooms folder: every template whose name
// follows a family ("ff_norm…", "sf_elite…", the tutorial's "Tuto_1" to
// "Tuto_5") joins the list of its type and floor, so a room an author saves
// under such a name is played without touching the code. Names are listed in
// natural order ("ff_norm2" before "ff_norm10"), which keeps the shipped rooms'
// places, and so their odds. A file that does not parse or that the validator
// refuses is left out with one Warning naming it and why.
class RoomCatalog
{
public:
    // Replaces the registry's content by what `directory` holds.
    static void fill(const std::string& directory = RoomFile::kDirectory,
                     const RoomValidator::PictureCheck& picture = RoomValidator::pictureFileExists);
    // Fills the registry when nothing has yet: for the content generator, which
    // lists the rooms before their pictures are painted, and for tests. The
    // picture rule is left out, since the pictures may not be painted yet.
    static void ensureFilled();
    // "ff_norm2" < "ff_norm10": runs of digits compare as numbers.
    static bool naturalLess(const std::string& a, const std::string& b);
};
