// The game server's gate, the login and role creation.
#include <algorithm>
#include <set>

#include "game/protocol/LoginTicket.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/tables/xml_scene.h"
#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/RoleRegistry.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TableWords.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t ROLES_PER_PAGE = 2;
constexpr std::array SURNAMES{"叶", "沈", "顾", "陆", "苏", "江", "温"};
constexpr std::array GIVEN_NAMES{"小舟", "听雪", "长风", "青岚", "望舒"};
/// One word each: a Vietnamese role name has no space, and the name box takes six letters.
constexpr std::array VIETNAMESE_NAMES{"Hạo", "Diễm", "Ngạn", "Thiều", "Vịnh", "Cẩm", "Đoan", "Xuyến"};

struct Gate {
    /// The accepted login of each connection, by the client's port.
    std::map<int, Packet_C2S_Login> logins;
    std::set<std::string> takenNames;
    std::size_t namesSuggested = 0;
};

/// Whether someone of the world goes by the name in either edition: a scripted player, the veteran where the sandbox
/// plays him, or an NPC of a city.
bool isWorldName(const Sandbox& sandbox, const std::string& name) {
    if (scriptedNamed(name)) return true;
    if (sandbox.playerKind == RoleKind::Veteran && VETERAN_NAME.isEither(name)) return true;
    for (const auto& [sceneId, scene] : g_sceneConfig) {
        for (const auto& [npcId, npc] : scene.npc) {
            // The tables may be either edition's: the name is looked for in both words.
            for (const Edition edition : {Edition::Chinese, Edition::Vietnamese}) {
                if (tableWord(edition, g_sceneConfig, npc.name) == name) return true;
            }
        }
    }
    return false;
}

/// A name is taken by a role made before in this run, or by anyone of the world.
bool isNameTaken(Sandbox& sandbox, const std::string& name) {
    return sandbox.state<Gate>().takenNames.contains(name) || isWorldName(sandbox, name);
}

/// A sandbox that plays the veteran hands one to the first login of each edition that has no role, so that a player
/// of both editions reaches every function in either: the played role to the first, one of his own to the other.
void offerVeteran(Sandbox& sandbox, const Packet_C2S_Login& login) {
    auto& registry = sandbox.state<RoleRegistry>();
    if (sandbox.playerKind != RoleKind::Veteran) return;
    if (registry.holdsVeteranOf(sandbox.state<GameServers>().editionOf(login.serverid))) return;
    Role& veteran = registry.holds(sandbox.player()) ? sandbox.createRole(RoleKind::Veteran) : sandbox.player();
    registry.add(login.loginname, login.serverid, veteran);
}

Role* roleFor(Sandbox& sandbox, const Packet_C2S_Login& login) {
    const auto rolesHeld = [&] { return sandbox.state<RoleRegistry>().rolesOf(login.loginname, login.serverid); };
    if (rolesHeld().empty()) offerVeteran(sandbox, login);
    const std::vector<Role*> roles = rolesHeld();
    if (roles.empty()) return nullptr;
    const auto asked = std::ranges::find(roles, login.accountId, &Role::id);
    return asked != roles.end() ? *asked : roles.front();
}

void answerLogin(Session& session, const Packet_C2S_Login& login) {
    Sandbox& sandbox = session.sandbox;
    if (login.ticket != loginTicket(login, std::get<std::string>(sandbox.settings.at("loginSalt")))) {
        return session.send(Packet_S2C_LoginResult{.result = LoginResult::Refused});
    }
    sandbox.state<Gate>().logins[session.clientPort] = login;
    session.edition = sandbox.state<GameServers>().editionOf(login.serverid);
    Role* role = roleFor(sandbox, login);
    if (role) session.logInAs(*role);
    session.send(Packet_S2C_LoginResult{.isnew = role != nullptr});
}

void answerRoleQuery(Session& session, const Packet_C2S_QueryRole& request) {
    Packet_S2C_QueryRoleResult whole;
    for (Role* role : session.sandbox.state<RoleRegistry>().rolesOf(request.loginName)) {
        const RoleRecord& record = role->state<RoleRecord>();
        whole.roles.push_back({
            .name = record.rolename,
            .innerForceRound = static_cast<std::int16_t>(record.inner_force_round),
            .innerForceLevel = record.inner_force_lvl,
            .level = static_cast<std::int16_t>(record.level),
            .id = role->id,
            .isDefault = role == &session.sandbox.player(),
            .heroId = record.hero_id,
        });
    }
    for (const auto& page : cutIntoPages(whole, &Packet_S2C_QueryRoleResult::roles, ROLES_PER_PAGE)) session.send(page);
}

/// The next name of the round that nobody has, in the words of the login's edition, so that a role may take it as it
/// comes.
void suggestName(Session& session, const Packet_C2S_LoginGenRandName&) {
    const bool isVietnamese = session.edition == Edition::Vietnamese;
    const auto nameAt = [isVietnamese](std::size_t turn) {
        if (isVietnamese) return std::string(VIETNAMESE_NAMES[turn % VIETNAMESE_NAMES.size()]);
        return std::string(SURNAMES[turn % SURNAMES.size()]) + GIVEN_NAMES[turn % GIVEN_NAMES.size()];
    };
    std::size_t& turn = session.sandbox.state<Gate>().namesSuggested;
    const std::size_t round = isVietnamese ? VIETNAMESE_NAMES.size() : SURNAMES.size() * GIVEN_NAMES.size();
    std::string name = nameAt(turn++);
    for (std::size_t tries = 1; tries < round && isNameTaken(session.sandbox, name); ++tries) name = nameAt(turn++);
    session.send(Packet_S2C_LoginGenRandName{name});
}

void createRole(Session& session, const Packet_C2S_CreateRole& request) {
    Sandbox& sandbox = session.sandbox;
    Gate& gate = sandbox.state<Gate>();
    const auto login = gate.logins.find(session.clientPort);
    if (login == gate.logins.end()) return session.close();
    if (isNameTaken(sandbox, request.rolename)) {
        return session.send(Packet_S2C_CreateRoleResult{.result = CreateRoleResult::NameRefused});
    }

    gate.takenNames.insert(request.rolename);
    Role& role = sandbox.createRole(RoleKind::New);
    RoleRecord& record = role.state<RoleRecord>();
    record.rolename = request.rolename;
    record.hero_id = request.heroid;
    record.head_id = request.headid;
    sandbox.state<RoleRegistry>().add(login->second.loginname, login->second.serverid, role);
    session.logInAs(role);
    session.send(Packet_S2C_CreateRoleResult{.roleid = role.id});
}

void answerRoleInfo(Session& session, const Packet_C2S_GetRoleInfo&) {
    RoleRecord& record = session.state<RoleRecord>();
    record.potential = formationPotential(session.role());
    // The place that the arena's ladder and the leaderboards give, not one booked only when the arena opens.
    record.areaLvl = session.state<ArenaLadder>().rankingOf(record.roleid);
    // The card's seconds left as of now.
    record.countDownTopVip();
    session.send(Packet_S2C_RoleInfoNtf{static_cast<const LeadRole&>(record)});
    // Told once: the next login of the day is not the first.
    record.is_first_login = 0;
}

const Feature login([](Sandbox& sandbox) {
    sandbox.connected.connect(sandbox, [](Session& session) { session.send(Packet_S2C_GateState{}); });
    sandbox.on(answerLogin);
    sandbox.on(answerRoleQuery);
    sandbox.on(suggestName);
    sandbox.on(createRole);
    sandbox.on(answerRoleInfo);
});

}  // namespace
}  // namespace ink::sandbox
