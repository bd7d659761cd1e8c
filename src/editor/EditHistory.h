#pragma once

#include "world/RoomTemplate.h"

#include <json/value.h>

#include <cstddef>
#include <optional>
#include <vector>

// Every state of the room since it was opened, for undo and redo, and which of
// them is the saved file. The editor records the room once an edit has settled
// (a drag let go, a field left), so one gesture is one step back.
class EditHistory
{
public:
    // The room as opened or created: the only state, and the saved one when it
    // came from its file.
    void reset(const RoomTemplate& room, bool saved);
    // Takes the room as it stands; a new state when it differs from the current
    // one (the states that were undone are then dropped). Returns whether it was new.
    bool record(const RoomTemplate& room);
    // Steps back or forward, putting that state into `room`; false at either end.
    bool undo(RoomTemplate& room);
    bool redo(RoomTemplate& room);
    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < states_.size(); }

    // The current state is what the file holds now.
    void markSaved() { saved_ = current_; }
    // Whether the room differs from its file (after undo back to the saved state, it does not).
    bool unsaved() const { return !states_.empty() && (!saved_ || *saved_ != current_); }
    std::size_t size() const { return states_.size(); }

private:
    struct State
    {
        RoomTemplate room;
        Json::Value document; // what the room would be written as, to compare
    };
    std::vector<State> states_;
    std::size_t current_ = 0;
    std::optional<std::size_t> saved_;
};
