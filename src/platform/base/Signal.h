#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/ErrorTrap.h"
#include "platform/base/Owner.h"

namespace ink {

/// Lets lower code tell whoever listens. A subscription ends with its owner.
template <typename... Args>
class Signal {
public:
    void connect(const Owner& owner, std::function<void(Args...)> listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->owner.alive(); });
        slots.push_back(std::make_shared<Slot>(Slot{Witness(owner), std::move(listener)}));
    }

    /// Calls the listeners in the order of subscription, each under the error trap.
    void emit(Args... args) const {
        // A listener may subscribe others, or destroy this signal.
        const auto listening = slots;
        for (const auto& slot : listening) {
            if (slot->owner.alive()) trap("signal", [&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        Witness owner;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace ink
