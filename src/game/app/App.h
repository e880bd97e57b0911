#pragma once

#include <filesystem>
#include <optional>

#include "platform/engine/Director.h"
#include "platform/shell/Device.h"
#include "platform/shell/Shell.h"

namespace ink {

struct AppOptions {
    std::filesystem::path settingsFile;
    std::filesystem::path dataFolder;
    /// Takes the place of the settings' channel.
    std::optional<int> channel{};
    DisplayOptions display{};
};

/// One run of the client, from its start to its exit or restart. A restart is a new App; one exists at a time.
class App {
public:
    /// Brings up the shell and the engine and prepares the game. Throws, with one line, when it cannot.
    explicit App(const AppOptions& options);

    /// Enters the game logic: shows the first screen.
    void start();
    /// Runs frames until the window closes or the game asks to exit or restart, and tells which.
    RunRequest run();
    /// One frame, for callers that drive the clock themselves.
    void step() { stage.step(); }

private:
    void pollShell();

    Shell shell;
    Director stage;
    Owner subscriptions;
};

}  // namespace ink
