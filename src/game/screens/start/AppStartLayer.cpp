#include "game/screens/start/AppStartLayer.h"

#include "game/screens/start/MakerStart.h"
#include "game/screens/start/PublisherStart.h"
#include "game/screens/start/SdkServerStart.h"
#include "game/screens/start/SdkStart.h"
#include "game/screens/start/TestStartLayer.h"
#include "game/screens/start/ViStart.h"
#include "game/state/Store.h"

namespace ink {
namespace {

auto& flowOfThisRun = runStore<std::unique_ptr<StartFlow>>();

std::unique_ptr<StartFlow> makeFlow(StartScreen screen) {
    if (const auto* member = MakerStart::memberFor(screen)) return std::make_unique<MakerStart>(*member);
    if (const auto* member = SdkStart::memberFor(screen)) return std::make_unique<SdkStart>(*member);
    if (const auto* member = SdkServerStart::memberFor(screen)) return std::make_unique<SdkServerStart>(*member);
    if (screen == StartScreen::Dromel) return std::make_unique<PublisherStart>();
    if (screen == StartScreen::Vi) return std::make_unique<ViStart>();
    return std::make_unique<TestStart>();
}

StartFlow& flow() {
    if (!flowOfThisRun) flowOfThisRun = makeFlow(g_platform.startScreen);
    return *flowOfThisRun;
}

}  // namespace

void AppStartLayer::show(bool isNotLogin) {
    flow().show(isNotLogin);
}

void AppStartLayer::loginGame() {
    flow().logInAgain();
}

void AppStartLayer::refreashCMDServer() {
    flow().refreshServer();
}

void AppStartLayerLoginAccountSuccessed() {
    flow().onAccountStored();
}

}  // namespace ink
