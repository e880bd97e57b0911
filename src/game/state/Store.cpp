/*
 * Keeps a list of reset callbacks for each lifetime and runs them in the order of registration.
 */
#include "game/state/Store.h"

#include <map>
#include <vector>

namespace ink {
namespace {

// The map is a local static because stores register from the initialisers of globals, which may
// run before this file's own.
std::vector<std::function<void()>>& resetsOf(Lifetime lifetime) {
    static std::map<Lifetime, std::vector<std::function<void()>>> resets;
    return resets[lifetime];
}

void resetStores(Lifetime lifetime) {
    for (const auto& reset : resetsOf(lifetime)) reset();
}

}  // namespace

void onReset(Lifetime lifetime, std::function<void()> reset) {
    resetsOf(lifetime).push_back(std::move(reset));
}

void initAllUserData() {
    resetStores(Lifetime::Role);
}

void initAllShareData() {
    resetStores(Lifetime::Login);
}

void initAllRunData() {
    resetStores(Lifetime::Run);
    initAllShareData();
    initAllUserData();
}

}  // namespace ink
