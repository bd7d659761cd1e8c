#pragma once

#include "core/PictureLoader.h"
#include "core/TextureManager.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

// The room pictures of a run's floors, one floor ahead: the floor being played is
// present, the next one loads on a loader thread meanwhile, and a floor left behind
// is unloaded. It holds the names only; the pictures live in the texture registry.
class FloorPictures
{
public:
    // The pictures of one floor (floor indices as in RoomNameRegistry).
    using Source = std::function<std::unique_ptr<TextureManager::Group>(int floor)>;

    // Without a source nothing is loaded or unloaded (a floor stepped without pictures).
    explicit FloorPictures(Source source = {});
    // Stops the loader and unloads the floors it released on leaving.
    ~FloorPictures();
    FloorPictures(const FloorPictures&) = delete;
    FloorPictures& operator=(const FloorPictures&) = delete;

    // Before the floor's first room is built: its pictures that are still missing are
    // loaded here and now. The loader finishes the picture in hand first, so none is
    // decoded twice and no present one is replaced.
    void require(int floor);
    // Once the rooms of every other floor are gone: unloads those floors and starts
    // loading the floor after `floor` in the background.
    void settleOn(int floor);
    // The run is leaving: stops the loader and unloads every floor held, except a
    // floor whose pictures were all present when it was first required (the
    // loading screen's, which its screen unloads).
    void releaseAll();

    // True while the next floor's pictures are being loaded.
    bool loading() const { return loader_.running(); }
    // The floors whose pictures are held (present or on their way).
    std::vector<int> heldFloors() const;

private:
    TextureManager::Group& groupOf(int floor);

    Source source_;
    std::map<int, std::unique_ptr<TextureManager::Group>> held_;
    std::set<int> handed_;
    PictureLoader loader_;
};
