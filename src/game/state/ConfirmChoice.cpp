/*
 * Keeps the ticked choices as a set of their addresses, one set per lifetime. A choice missing
 * from its set asks, so an untouched one asks, and ticking it twice changes nothing.
 */
#include "game/state/ConfirmChoice.h"

#include <set>

namespace ink {
namespace {

using Choices = std::set<const ConfirmChoice*>;

Choices& tickedThisLogin = loginStore<Choices>();
Choices& tickedThisRun = runStore<Choices>();

Choices& ticked(Lifetime lifetime) {
    return lifetime == Lifetime::Run ? tickedThisRun : tickedThisLogin;
}

}  // namespace

bool ConfirmChoice::asks() const {
    return !ticked(lifetime).contains(this);
}

void ConfirmChoice::setAsks(bool shouldAsk) {
    if (shouldAsk) {
        ticked(lifetime).erase(this);
    } else {
        ticked(lifetime).insert(this);
    }
}

}  // namespace ink
