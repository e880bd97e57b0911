#include "game/app/App.h"

#include "game/app/StartUp.h"
#include "game/state/Store.h"
#include "platform/base/Memory.h"

namespace ink {
namespace {

Settings settingsOf(const AppOptions& options) {
    Settings loaded = Settings::load(options.settingsFile);
    if (options.channel) loaded.set("channel", std::int64_t{*options.channel});
    return loaded;
}

}  // namespace

App::App(const AppOptions& options) : shell(settingsOf(options), options.dataFolder), stage(options.display) {
    giveLargeBlocksPagesOfTheirOwn();
    scheduler().everyFrame(subscriptions, [this](double) { pollShell(); });
    // The state follows the window as it is now: a window may be hidden and shown again before anything is lost,
    // as it is at start on a desktop without a window manager.
    stage.minimised.connect(subscriptions, [](bool inBackground) { ink_gameState(inBackground ? 1 : 0); });

    initAllRunData();
    prepareGame(subscriptions);
}

void App::start() {
    trap("start-up", UpdateLayerShow);
    stage.applySceneChanges();
}

RunRequest App::run() {
    stage.run();
    return runRequest() == RunRequest::Restart ? RunRequest::Restart : RunRequest::Exit;
}

void App::pollShell() {
    if (runRequest() != RunRequest::Continue) return stage.quit();
    shell.poll([this] { stage.applySceneChanges(); });
}

}  // namespace ink
