#pragma once

#include <filesystem>
#include <functional>

#include "platform/shell/Settings.h"

namespace ink {

/// The shell's services for one run of the app: settings, data folder, log, preferences, bridge and network.
class Shell {
public:
    /// Throws SettingsError for a missing or malformed key of its own, before it touches the data folder.
    Shell(Settings deployment, const std::filesystem::path& dataFolder);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    /// Closes the connection, forgets pending callbacks and saves the preferences.
    ~Shell();

    /// Once a frame: moves HTTP bytes, then runs the completions and the bridge's callbacks.
    void poll(const std::function<void()>& afterEach = {});
};

}  // namespace ink
