#include "sandbox/RoleRegistry.h"

#include <algorithm>

namespace ink::sandbox {

void RoleRegistry::add(std::string loginName, std::string serverId, Role& role) {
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
