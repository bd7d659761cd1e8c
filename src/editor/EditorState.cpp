#include "editor/EditorState.h"

#include "core/GuiBinding.h"
#include "core/ItemRegistry.h"
#include "core/LoadingState.h"
#include "core/Logger.h"
#include "creatures/EnemyDatabase.h"
#include "editor/EditorModel.h"
#include "editor/EditorPanel.h"
#include "editor/EditorWorldView.h"
#include "menus/MainMenuState.h"
#include "menus/MenuGroups.h"
#include "menus/PreparedSets.h"
#include "menus/RoomTrial.h"
#include "world/PropRegistry.h"
#include "world/Room.h"
#include "world/WallRegistry.h"
#include "world/WaterRegistry.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include <imgui.h>

#include <filesystem>

namespace
{
// The editor of a room being tried, waiting for the author's return.
std::unique_ptr<EditorModel>& waitingModel()
{
    static std::unique_ptr<EditorModel> waiting;
    return waiting;
}

// Where a room being tried is written: never the rooms folder, which holds only saved rooms.
std::string trialFolder()
{
    return (std::filesystem::temp_directory_path() / "umbravale_room_trial").string() + "/";
}
} // namespace

void EditorState::open()
{
    PropRegistry::clear();
    PropRegistry::registerProps();
    WaterRegistry::clear();
    WaterRegistry::registerPuddles();
    WallRegistry::clear();
    WallRegistry::registerWalls();
    PreparedSets::Set set = PreparedSets::editor();
    GroupList groups;
    groups.push_back(PreparedSets::takeReady(set));
    groups.push_back(PreparedSets::props());
    replaceWithLoading<EditorState>("Loading...", std::move(groups));
}

EditorState::EditorState(GroupList groups) : GameState(std::move(groups))
{
    ItemRegistry::registerItems();
    // The textures are in: the prototypes can cut their pictures now.
    PropRegistry::createAnimations();
    WaterRegistry::createAnimations();
    if (waitingModel())
    {
        // Back from trying the room: as it was, history and all.
        model_ = std::move(waitingModel());
        model_->setMessage("Back from playing \"" + model_->room.name + "\"", false);
    }
    else
        model_ = std::make_unique<EditorModel>(EnemyDatabase::records().shared.nameList);
    view_ = std::make_unique<EditorWorldView>();
    panel_ = std::make_unique<EditorPanel>();
    Logger::Info("Room editor opened");
}

EditorState::~EditorState() = default;

void EditorState::update(float frameTime)
{
    if (left_)
        return;
    EditorModel::HeldKeys keys;
    // Letters typed into a field are not camera moves.
    if (!GuiBinding::wantsKeyboard() && model_->page() == EditorModel::Page::Editing)
    {
        using K = sf::Keyboard;
        keys.zoomIn = K::isKeyPressed(K::Up);
        keys.zoomOut = K::isKeyPressed(K::Down);
        keys.panUp = K::isKeyPressed(K::Z) || K::isKeyPressed(K::W);
        keys.panDown = K::isKeyPressed(K::S);
        keys.panLeft = K::isKeyPressed(K::Q) || K::isKeyPressed(K::A);
        keys.panRight = K::isKeyPressed(K::D);
    }
    model_->update(frameTime, keys, pointerWorld());
    // An edit is one step back once it has settled: no drag, no field being typed in.
    if (!model_->dragging() && !ImGui::IsAnyItemActive())
        model_->settle();
}

sf::Vector2f EditorState::pointerWorld() const
{
    if (Engine::instance()->window)
        return model_->camera.toWorld(Engine::instance()->mousePosition());
    return model_->followerPosition();
}

void EditorState::draw(sf::RenderWindow& window)
{
    if (left_)
        return;
    bool leaving = false;
    bool playing = false;
    if (model_->page() == EditorModel::Page::Start)
        leaving = panel_->drawStartPage(*model_) == EditorPanel::Request::LeaveEditor;
    else
    {
        view_->draw(window, *model_);
        playing = panel_->drawSettings(*model_, model_->followerPosition()) == EditorPanel::Request::Play;
        panel_->drawSelection(*model_);
    }
    // The GUI's list loops are over: deletions made in them take effect now.
    model_->applyRemovals();
    // Every window is ended, so leaving cannot unbalance the GUI frame.
    if (leaving)
        leave();
    else if (playing)
        play();
}

void EditorState::play()
{
    model_->settle();
    const std::string folder = trialFolder();
    if (!model_->writeForTrial(folder))
        return;
    left_ = true;
    const std::string name = model_->room.name;
    // The karma of the view: the picture and props the author was looking at.
    const float karma = model_->showEvil ? -1.f : 1.f;
    Logger::Info("Room editor: playing " + name);
    waitingModel() = std::move(model_);
    Room::setTemplateDirectory(folder);
    RoomTrial::start(name, karma,
                     []
                     {
                         Room::setTemplateDirectory("");
                         EditorState::open();
                     });
}

void EditorState::handleInput() {}

void EditorState::handleEvent(const sf::Event& event)
{
    if (left_ || model_->page() != EditorModel::Page::Editing)
        return;
    using K = sf::Keyboard;
    if (event.type == sf::Event::KeyPressed)
    {
        const bool control = event.key.control;
        if (control && event.key.code == K::S)
            model_->save();
        // While a field is typed in, its own keys win.
        else if (GuiBinding::wantsKeyboard())
            return;
        else if (control && event.key.code == K::Z)
            model_->undo();
        else if (control && event.key.code == K::Y)
            model_->redo();
        else if (!control && event.key.code == K::G)
        {
            model_->snapToGrid = !model_->snapToGrid;
            Logger::Info(model_->snapToGrid ? "Room editor: Snapping on" : "Room editor: Snapping off");
        }
        return;
    }
    if (event.type == sf::Event::MouseMoved)
    {
        if (model_->dragging())
            model_->dragTo(
                model_->camera.toWorld({static_cast<float>(event.mouseMove.x), static_cast<float>(event.mouseMove.y)}));
        return;
    }
    if (event.type == sf::Event::MouseButtonReleased)
    {
        if (event.mouseButton.button == sf::Mouse::Left && model_->dragging())
            model_->endDrag();
        return;
    }
    // Windows take the wheel and clicks over them.
    if (GuiBinding::wantsMouse())
        return;
    if (event.type == sf::Event::MouseWheelScrolled)
    {
        if (event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel)
            model_->zoomAt({static_cast<float>(event.mouseWheelScroll.x), static_cast<float>(event.mouseWheelScroll.y)},
                           event.mouseWheelScroll.delta);
        return;
    }
    if (event.type != sf::Event::MouseButtonPressed)
        return;
    const sf::Mouse::Button button = event.mouseButton.button;
    if (button != sf::Mouse::Left && button != sf::Mouse::Right)
        return;
    const sf::Vector2f at =
        model_->camera.toWorld({static_cast<float>(event.mouseButton.x), static_cast<float>(event.mouseButton.y)});
    if (model_->placing() == EditorModel::Placing::None)
    {
        if (button != sf::Mouse::Left)
            return;
        if (K::isKeyPressed(K::LShift))
            model_->insertVertex(at);
        else
            model_->beginDrag(at);
        return;
    }
    model_->click(button == sf::Mouse::Left ? EditorModel::Click::Left : EditorModel::Click::Right, model_->snapped(at),
                  K::isKeyPressed(K::LControl));
}

void EditorState::leave()
{
    left_ = true;
    Logger::Info("Room editor closed");
    returnToMainMenu(MenuGroups::returnGroups(MenuGroups::backdrop(false)));
}
