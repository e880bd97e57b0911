#include "platform/shell/InkChannel_Help.h"

#include <limits>

#include "platform/base/Owner.h"
#include "platform/shell/CallQueue.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

std::unique_ptr<InkChannel_Help>& installedBridge() {
    static std::unique_ptr<InkChannel_Help> bridge;
    return bridge;
}

template <typename... Args>
struct Registration {
    Witness owner;
    std::function<void(Args...)> callback;
};

/// Takes a copy, since a callback may replace itself.
template <typename... Args>
void call(Registration<Args...> registration, std::type_identity_t<Args>... args) {
    if (registration.owner.alive() && registration.callback) registration.callback(args...);
}

}  // namespace

struct InkChannel_Help::Callbacks : Owner {
    std::map<BridgeEvent, Registration<>> account;
    std::map<SnsEvent, Registration<const SnsResult&>> social;
};

InkChannel_Help& InkChannel_Help::sharedInstance() {
    if (!installedBridge()) install(std::make_unique<DesktopBridge>());
    return *installedBridge();
}

void InkChannel_Help::install(std::unique_ptr<InkChannel_Help> bridge) {
    installedBridge() = std::move(bridge);
}

int InkChannel_Help::getChannelID() {
    const std::int64_t id = settings().integer("channel");
    if (id <= 0 || id > std::numeric_limits<int>::max())
        throw SettingsError("the setting \"channel\" is no channel id");
    return static_cast<int>(id);
}

InkChannel_Help::InkChannel_Help() : callbacks(std::make_unique<Callbacks>()) {}

InkChannel_Help::~InkChannel_Help() = default;

void InkChannel_Help::insertFuncForKey(Owner& owner, BridgeEvent key, std::function<void()> callback) {
    callbacks->account[key] = {Witness(owner), std::move(callback)};
}

void InkChannel_Help::insertFuncForKey(Owner& owner, SnsEvent key, std::function<void(const SnsResult&)> callback) {
    callbacks->social[key] = {Witness(owner), std::move(callback)};
}

void InkChannel_Help::clearFuncForKey(BridgeEvent key) {
    callbacks->account.erase(key);
}

void InkChannel_Help::clearFuncForKey(SnsEvent key) {
    callbacks->social.erase(key);
}

bool InkChannel_Help::hasFuncForKey(BridgeEvent key) const {
    return callbacks->account[key].owner.alive();
}

void InkChannel_Help::report(BridgeEvent event) {
    shellCalls().post([registered = Handle(*callbacks), event] {
        if (registered) call(registered->account[event]);
    });
}

void InkChannel_Help::report(SnsEvent event, SnsResult result) {
    shellCalls().post([registered = Handle(*callbacks), event, result = std::move(result)] {
        if (registered) call(registered->social[event], result);
    });
}

}  // namespace ink
