#include "world/FloorPictures.h"

FloorPictures::FloorPictures(Source source) : source_(std::move(source)) {}

FloorPictures::~FloorPictures()
{
    releaseAll();
}

TextureManager::Group& FloorPictures::groupOf(int floor)
{
    auto& group = held_[floor];
    if (!group)
        group = source_(floor);
    return *group;
}

void FloorPictures::require(int floor)
{
    if (!source_)
        return;
    const bool known = held_.count(floor) > 0;
    TextureManager::Group& group = groupOf(floor);
    if (group.isLoaded())
    {
        if (!known)
            handed_.insert(floor);
        return;
    }
    loader_.stop();
    for (const auto& [key, path] : group.flatten())
        if (!TextureManager::isPresent(key))
            TextureManager::loadTexture(key, path);
}

void FloorPictures::settleOn(int floor)
{
    if (!source_)
        return;
    const int next = floor + 1;
    for (auto it = held_.begin(); it != held_.end();)
    {
        if (it->first == floor || it->first == next)
        {
            ++it;
            continue;
        }
        // The loader may be inside a floor about to go.
        loader_.stop();
        it->second->unload();
        handed_.erase(it->first);
        it = held_.erase(it);
    }
    TextureManager::Group& ahead = groupOf(next);
    if (!loader_.running() && !ahead.isLoaded())
        loader_ = PictureLoader::start({ahead.flatten()});
}

void FloorPictures::releaseAll()
{
    loader_.stop();
    for (auto& [floor, group] : held_)
        if (!handed_.count(floor))
            group->unload();
    held_.clear();
    handed_.clear();
}

std::vector<int> FloorPictures::heldFloors() const
{
    std::vector<int> floors;
    for (const auto& [floor, group] : held_)
        floors.push_back(floor);
    return floors;
}
