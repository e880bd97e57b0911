#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Owner.h"

namespace ink {

/// The screen or scene that sent a request, kept with it (as the store's pending entry, or a field of it) so that the
/// answer acts only there. `stillOn(current)` holds while the asker is open and is `current`: what stands there now,
/// such as the running scene or the open screen of its kind; a screen closed, a scene left, or a newer one is not.
/// A weak handle: cheap to copy, and it keeps nothing alive.
class Asker {
public:
    /// Nobody: an answer that no screen waits for.
    Asker() = default;
    explicit Asker(Owner& screenOrScene) : asker(screenOrScene) {}

    bool stillOn(const Owner* current) const { return current && asker.get() == current; }
    bool stillOn(const Owner& current) const { return stillOn(&current); }

    /// The asker while it is open, if it is a `T`.
    template <typename T>
    T* open() const {
        return dynamic_cast<T*>(asker.get());
    }

private:
    Handle<Owner> asker;
};

/// An asker with the end of the wait that its request holds the player in, for an answer that opens or replaces a
/// screen only while the player still waits for it there. One that comes once he gave up waiting finds him gone on,
/// perhaps to a window of the same scene, and opens nothing over it.
class WaitingAsker {
public:
    WaitingAsker() = default;
    WaitingAsker(Owner& screenOrScene, double timeout) : asker(screenOrScene), until(Clock::now() + timeout) {}

    /// Whether the asker is still `current`, as `Asker::stillOn`, and its wait has not run out.
    bool stillWaitsOn(const Owner& current) const { return isWaiting() && asker.stillOn(current); }
    /// Whether the wait has not run out: the busy indicator still holds the player where he asked.
    bool isWaiting() const { return Clock::now() < until; }
    /// Whether the asker is still `current`, waited for or not.
    bool stillOn(const Owner& current) const { return asker.stillOn(current); }

private:
    Asker asker;
    double until = 0;
};

}  // namespace ink
