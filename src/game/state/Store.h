#pragma once

#include <functional>
#include <memory>

namespace ink {

/// When a store gets its initial value back. A login keeps the role's data until the next role record arrives.
enum class Lifetime {
    Run,    ///< when the app starts anew
    Login,  ///< with each login request
    Role,   ///< when a role record arrives, just before it becomes the lead role
};

/// Runs `reset` at each reset of that lifetime.
void onReset(Lifetime lifetime, std::function<void()> reset);

/// Resets the role's stores.
void initAllUserData();
/// Resets the login's stores: map settings, the automatic walk, the answers to confirmations.
void initAllShareData();
/// Resets every store.
void initAllRunData();

/// Makes a plain value that resets by itself. Name it once, in the header of its feature:
///     inline auto& arenaInfo = roleStore<ArenaInfo>();
///     inline auto& g_autoFightTip = loginStore<bool>(true);
template <typename T, typename... Initial>
T& makeStore(Lifetime lifetime, Initial... initial) {
    auto value = std::make_shared<T>(initial...);
    onReset(lifetime, [value, initial...] { *value = T(initial...); });
    return *value;
}

template <typename T, typename... Initial>
T& roleStore(Initial... initial) {
    return makeStore<T>(Lifetime::Role, initial...);
}

template <typename T, typename... Initial>
T& loginStore(Initial... initial) {
    return makeStore<T>(Lifetime::Login, initial...);
}

template <typename T, typename... Initial>
T& runStore(Initial... initial) {
    return makeStore<T>(Lifetime::Run, initial...);
}

}  // namespace ink
