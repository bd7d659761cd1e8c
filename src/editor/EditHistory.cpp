#include "editor/EditHistory.h"

#include <utility>

void EditHistory::reset(const RoomTemplate& room, bool saved)
{
    states_.clear();
    states_.push_back({room, room.toJson()});
    current_ = 0;
    saved_.reset();
    if (saved)
        saved_ = 0;
}

bool EditHistory::record(const RoomTemplate& room)
{
    Json::Value document = room.toJson();
    if (!states_.empty() && states_[current_].document == document)
    {
        // Only what the file does not hold changed (a prop hidden in the view): keep it.
        states_[current_].room = room;
        return false;
    }
    states_.resize(states_.empty() ? 0 : current_ + 1);
    if (saved_ && *saved_ >= states_.size())
        saved_.reset();
    states_.push_back({room, std::move(document)});
    current_ = states_.size() - 1;
    return true;
}

bool EditHistory::undo(RoomTemplate& room)
{
    if (!canUndo())
        return false;
    room = states_[--current_].room;
    return true;
}

bool EditHistory::redo(RoomTemplate& room)
{
    if (!canRedo())
        return false;
    room = states_[++current_].room;
    return true;
}
