#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// One detached loader thread: it loads every named picture that is not present yet,
// batch after batch in key order, into the texture registry and touches nothing
// else, so its owner may go while it runs. A failed picture is reported to the main
// thread (BackgroundFailures), which ends the game with the registry's message; the
// thread then stops. The handle is cheap to copy; dropping it leaves the thread running.
class PictureLoader
{
public:
    using Batch = std::map<std::string, std::string>;

    PictureLoader() = default;
    static PictureLoader start(std::vector<Batch> batches);

    // True until the thread has left its last picture or has been stopped.
    bool running() const;
    // The thread loads nothing after this returns: it waits for the picture in hand,
    // if any, to be registered.
    void stop();

private:
    struct Shared;
    explicit PictureLoader(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    std::shared_ptr<Shared> shared_;
};
