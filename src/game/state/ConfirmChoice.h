#pragma once

#include "game/state/Store.h"

namespace ink {

/// The player's answer to the tick box of one confirmation. Every choice starts out asking.
class ConfirmChoice {
public:
    constexpr ConfirmChoice() = default;
    constexpr explicit ConfirmChoice(Lifetime lifetime) : lifetime(lifetime) {}
    ConfirmChoice(const ConfirmChoice&) = delete;
    ConfirmChoice& operator=(const ConfirmChoice&) = delete;

    /// False once the player has ticked "don't ask again".
    bool asks() const;
    void setAsks(bool shouldAsk);

private:
    Lifetime lifetime = Lifetime::Login;
};

}  // namespace ink
