#pragma once

#include "editor/PrototypeGallery.h"

#include <SFML/System/Vector2.hpp>

#include <array>
#include <functional>
#include <string>

class EditorModel;

// The editor's Dear ImGui windows: the start page ("Room Edit Init"), the "Room
// Settings" window with a section per element list, and the three selection
// windows. It only turns GUI input into calls on the model; deletions it asks
// for are applied by the model once the windows are ended.
class EditorPanel
{
public:
    enum class Request
    {
        None,
        // "Back" on the start page: the screen leaves the editor after the frame's windows.
        LeaveEditor,
        // "Play this room": the screen starts a run in the room after the frame's windows.
        Play,
    };

    static constexpr std::size_t kFieldSize = 64;
    using Field = std::array<char, kFieldSize>;

    // The galleries need the prototypes' textures loaded and a window's context.
    EditorPanel();

    Request drawStartPage(EditorModel& model);
    Request drawSettings(EditorModel& model, sf::Vector2f pointer);
    void drawSelection(EditorModel& model);

private:
    // Runs `action` at once when nothing unsaved would be dropped, else after the
    // author confirms in the "Unsaved changes" window.
    void unlessUnsaved(const EditorModel& model, std::function<void()> action);
    void drawConfirmation();

    void drawGallery(const char* title, const PrototypeGallery& gallery, const std::string& selected,
                     EditorModel& model, void (EditorModel::*select)(const std::string&));

    std::function<void()> pending_;
    bool confirmOpen_ = false;
    bool leaveRequested_ = false;
    Field typedName_{};
    Field typedTexture_{};
    PrototypeGallery props_;
    PrototypeGallery puddles_;
    PrototypeGallery walls_;
};
