#pragma once

#include <string>
#include <vector>

#include "sandbox/Role.h"

namespace ink::sandbox {

/// Which roles each login name holds on each game server. Reach it with `sandbox.state<RoleRegistry>()`.
class RoleRegistry {
public:
    /// Also gives the role the edition of that server.
    void add(std::string loginName, std::string serverId, Role& role);

    /// Oldest first. The empty server id stands for every server.
    std::vector<Role*> rolesOf(const std::string& loginName, const std::string& serverId = {}) const;
    bool holds(const Role& role) const;
    /// Whether a veteran has been registered on a server of that edition.
    bool holdsVeteranOf(Edition edition) const;
    /// The id of the server that the role lives on; empty for a role that no login has registered.
    std::string serverOf(const Role& role) const;

private:
    struct Entry {
        std::string loginName, serverId;
        Role* role;
    };

    std::vector<Entry> entries;
};

/// The name of the server that the role lives on, as the server lists of its edition name it; a role that no login
/// has registered lives on its edition's first server.
std::string homeServerName(Role& role);

}  // namespace ink::sandbox
