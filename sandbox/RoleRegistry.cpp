#include "sandbox/RoleRegistry.h"

#include <algorithm>

#include "sandbox/Accounts.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

void RoleRegistry::add(std::string loginName, std::string serverId, Role& role) {
    role.edition = role.sandbox.state<GameServers>().editionOf(serverId);
    entries.push_back({std::move(loginName), std::move(serverId), &role});
}

std::vector<Role*> RoleRegistry::rolesOf(const std::string& loginName, const std::string& serverId) const {
    std::vector<Role*> roles;
    for (const Entry& entry : entries) {
        if (entry.loginName == loginName && (serverId.empty() || entry.serverId == serverId))
            roles.push_back(entry.role);
    }
    return roles;
}

bool RoleRegistry::holds(const Role& role) const {
    return std::ranges::find(entries, &role, &Entry::role) != entries.end();
}

}  // namespace ink::sandbox
