#pragma once

#include <cstdint>

#include "game/tables/Edition.h"
#include "sandbox/States.h"

namespace ink::sandbox {

class Sandbox;

enum class RoleKind {
    New,      ///< as just created
    Veteran,  ///< with every function open, and something to see in each
};

/// A player's role. It holds what each feature keeps about it, and outlasts connections.
class Role {
public:
    Role(Sandbox& home, std::int64_t roleId, RoleKind roleKind) : sandbox(home), id(roleId), kind(roleKind) {}
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    bool isVeteran() const { return kind == RoleKind::Veteran; }

    /// Made on first use, by `T(Role&)` if there is one: that is where a feature furnishes the veteran.
    template <typename T>
    T& state() {
        return states.get<T>(*this);
    }

    Sandbox& sandbox;
    const std::int64_t id;
    const RoleKind kind;
    /// That of the game server that it lives on, as its registration there sets it: the language of what it is sent.
    Edition edition = Edition::Chinese;

private:
    States states;
};

}  // namespace ink::sandbox
