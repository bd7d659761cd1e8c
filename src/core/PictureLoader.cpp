#include "core/PictureLoader.h"

#include "core/BackgroundFailures.h"
#include "core/TextureManager.h"

#include <atomic>
#include <mutex>
#include <thread>

struct PictureLoader::Shared
{
    // Held while one picture is decoded and registered.
    std::mutex picture;
    std::atomic<bool> stopped{false};
    std::atomic<bool> running{true};
};

PictureLoader PictureLoader::start(std::vector<Batch> batches)
{
    auto shared = std::make_shared<Shared>();
    std::thread(
        [batches = std::move(batches), shared]
        {
            try
            {
                // A key already present is the picture of a live screen (the paused run
                // behind the settings) or of the start-up: the same file, kept.
                for (const Batch& batch : batches)
                    for (const auto& [key, path] : batch)
                    {
                        std::lock_guard hold(shared->picture);
                        if (shared->stopped)
                        {
                            shared->running = false;
                            return;
                        }
                        if (!TextureManager::isPresent(key))
                            TextureManager::loadTexture(key, path);
                    }
            }
            catch (...)
            {
                BackgroundFailures::report(std::current_exception());
            }
            shared->running = false;
        })
        .detach();
    return PictureLoader(std::move(shared));
}

bool PictureLoader::running() const
{
    return shared_ && shared_->running && !shared_->stopped;
}

void PictureLoader::stop()
{
    if (!shared_)
        return;
    std::lock_guard wait(shared_->picture);
    shared_->stopped = true;
}
