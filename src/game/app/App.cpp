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
    stage.minimised.connect(subscriptions, [](bool inBackground) {
        if (inBackground) ink_gameState(1);
    });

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
