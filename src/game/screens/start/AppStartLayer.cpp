#include "game/screens/start/AppStartLayer.h"

#include "game/entry/Navigation.h"
#include "game/screens/start/MakerStart.h"
#include "game/screens/start/PublisherStart.h"
#include "game/screens/start/SdkServerStart.h"
#include "game/screens/start/SdkStart.h"
#include "game/screens/start/TestStartLayer.h"
#include "game/screens/start/ViStart.h"
#include "game/state/Store.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Scenes.h"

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

const Answer<StartScreenEntry> backToStart{
    [](const StartScreenEntry& entry) { AppStartLayer::show(entry.isNotLogin); }};

// The account forms of accounts/ tell the flow through the stored account's signals.
const int followsAccountForms = (accountStored.connect(Owner::forever(), [] { flow().onAccountStored(); }),
                                 accountFormLeft.connect(Owner::forever(), [] { flow().refreshServer(); }), 0);

}  // namespace

void AppStartLayer::show(bool isNotLogin) {
    // Backing out of a new role on another server comes here with no logout: the role left behind is over all the same.
    endTheRolesDelays();
    flow().show(isNotLogin);
}

void AppStartLayer::loginGame() {
    flow().logInAgain();
}

}  // namespace ink
