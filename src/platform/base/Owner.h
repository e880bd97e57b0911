#pragma once

#include <memory>

namespace ink {

/// Something that callbacks belong to: timers, subscriptions and completions end with their owner.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Ends everything that belongs to this owner, ahead of its destruction. There is no way back.
    void expire();
    bool expired() const { return isExpired; }

    /// The owner of what lasts as long as the process.
    static Owner& forever();

private:
    friend class Witness;

    /// Made when the first witness asks: most nodes are never watched.
    mutable std::shared_ptr<bool> aliveFlag;
    bool isExpired = false;
};

/// Tells whether an owner is still there, without keeping it.
class Witness {
public:
    Witness() = default;
    explicit Witness(const Owner& owner);

    bool alive() const { return aliveFlag && *aliveFlag; }

private:
    std::shared_ptr<const bool> aliveFlag;
};

[[noreturn]] void throwOwnerGone();

/// A checked weak reference: false once its target has expired, and using it then throws.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : target(&object), witness(object) {}
    Handle(T* object) : target(object), witness(object ? Witness(*object) : Witness()) {}

    T* get() const { return witness.alive() ? target : nullptr; }
    explicit operator bool() const { return witness.alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!witness.alive()) throwOwnerGone();
        return *target;
    }

    void reset() { *this = {}; }

private:
    T* target = nullptr;
    Witness witness;
};

}  // namespace ink
