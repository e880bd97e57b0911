/*
 * Keeps which role lives under which login and server, and answers lookups by scanning that list.
 * Registering a role also settles its edition from the server and puts its stock names into that
 * language. The entries hold plain pointers, so a registered role has to stay alive as long as
 * lookups can reach it.
 */
#include "sandbox/RoleRegistry.h"

#include <algorithm>

#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "sandbox/Estate.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// A role that a test made or furnished before it was registered takes the words of its server's edition, where they
/// are still those of the other.
void rewordRole(Role& role, Edition before) {
    if (role.edition == before) return;
    RoleRecord& record = role.state<RoleRecord>();
    if (record.rolename == NEWCOMER_NAME.in(before)) record.rolename = NEWCOMER_NAME.in(role.edition);
    if (!role.isVeteran()) return;
    if (record.rolename == VETERAN_NAME.in(before)) record.rolename = VETERAN_NAME.in(role.edition);
    if (record.gang_flag == VETERAN_GANG_FLAG.in(before)) record.gang_flag = VETERAN_GANG_FLAG.in(role.edition);
    EstateRecord& estate = role.state<EstateRecord>();
    const Worded estateName = EstateRecord::ownEstateName();
    if (estate.estateName == estateName.in(before)) estate.estateName = estateName.in(role.edition);
}

}  // namespace

void RoleRegistry::add(std::string loginName, std::string serverId, Role& role) {
    // The old edition is saved before it is overwritten, since rewordRole recognises the stock
    // names by it. The server's id is likewise read before it is moved into the entry.
    const Edition before = role.edition;
    role.edition = role.sandbox.state<GameServers>().editionOf(serverId);
    rewordRole(role, before);
    entries.push_back({std::move(loginName), std::move(serverId), &role});
}

std::vector<Role*> RoleRegistry::rolesOf(const std::string& loginName, const std::string& serverId) const {
    std::vector<Role*> roles;
    for (const Entry& entry : entries) {
        // An empty serverId matches the login's roles on any server.
        if (entry.loginName == loginName && (serverId.empty() || entry.serverId == serverId))
            roles.push_back(entry.role);
    }
    return roles;
}

bool RoleRegistry::holds(const Role& role) const {
    return std::ranges::find(entries, &role, &Entry::role) != entries.end();
}

bool RoleRegistry::holdsVeteranOf(Edition edition) const {
    return std::ranges::any_of(
        entries, [edition](const Entry& entry) { return entry.role->isVeteran() && entry.role->edition == edition; });
}

std::string RoleRegistry::serverOf(const Role& role) const {
    // Matches by address; for a role registered twice the first entry counts, and an unregistered
    // one gives an empty string.
    const auto found = std::ranges::find(entries, &role, &Entry::role);
    return found == entries.end() ? std::string{} : found->serverId;
}

std::string homeServerName(Role& role) {
    const GameServers& servers = role.sandbox.state<GameServers>();
    const std::string id = role.sandbox.state<RoleRegistry>().serverOf(role);
    // Both lists are searched, whatever the role's edition. When neither has the id, the last
    // server of the edition's own list stands in, so that list must not be empty.
    for (const auto* list : {&servers.list, &servers.viList}) {
        const auto found = std::ranges::find(*list, id, &GameServer::id);
        if (found != list->end()) return found->name;
    }
    return (role.edition == Edition::Vietnamese ? servers.viList : servers.list).back().name;
}

}  // namespace ink::sandbox
