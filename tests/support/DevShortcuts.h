#pragma once

#include "core/DevMode.h"

// Turns the developers' shortcuts on for a test's lifetime, as "--dev" does for the
// game, and restores what was set before.
class DevShortcuts
{
public:
    DevShortcuts() : before_(DevMode::enabled()) { DevMode::setEnabled(true); }
    ~DevShortcuts() { DevMode::setEnabled(before_); }
    DevShortcuts(const DevShortcuts&) = delete;
    DevShortcuts& operator=(const DevShortcuts&) = delete;

private:
    bool before_;
};
