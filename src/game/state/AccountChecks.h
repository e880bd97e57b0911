#pragma once

#include <functional>
#include <string>

/// Whether what the preferences hold can still log in. What turns out to be stale is cleared.
namespace ink {

class Owner;

struct CheckScope {
    bool account = true;
    bool server = true;
};

/// Called once, unless the owner ends first; inside the call when nothing needs asking. `message` is for the player.
using CheckCallback = std::function<void(bool usable, const std::string& message)>;

void checkAccountAndServerIsInvalid(Owner& owner, const CheckCallback& done, CheckScope scope = {});
void checkDromelAccountAndServerIsInvalid(Owner& owner, const CheckCallback& done, CheckScope scope = {});

/// True when the channel lets nobody in without a name and a password, and one of them is not stored.
bool lacksRequiredAccount();

}  // namespace ink
