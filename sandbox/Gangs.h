#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_gang.h"
#include "game/tables/Edition.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

class Sandbox;
class Session;

/// The gang of the veteran, who is its chairman.
inline constexpr int VETERAN_GANG_ID = 1;
inline constexpr const char* VETERAN_GANG_FLAG = "澜";

/// A text of the world in each edition's words; what a player typed is the same in both.
struct Worded {
    std::string chinese, vietnamese;

    const std::string& in(Edition edition) const { return edition == Edition::Vietnamese ? vietnamese : chinese; }
};

/// A scripted member: a row of the member list, named in each edition.
struct ScriptedMember {
    GangMemberRecord row;
    std::string vietnameseName;
};

struct SandboxGang {
    int id{};
    Worded name, flag;
    int icon = 1;
    /// The gang's total contribution.
    int contris{};
    int rank{};
    /// 0 for none.
    int alliance{};
    Worded declaration, board;
    /// The chairman, when he is a scripted player; empty when a role chairs the gang.
    Worded owner;
    int cap = 30;
    /// The skill that the gang started with, and the server's level of each skill.
    int defSkill = 1;
    std::map<int, int> skills;
    std::vector<ScriptedMember> members;
    /// The roles that belong to it, by id.
    std::vector<std::int64_t> roles;
    std::vector<GangApplicantRecord> applicants;
    std::vector<GangContriRecord> donations;
    /// A scripted chairman accepts each application after a few seconds.
    bool acceptsApplicants = true;
};

/// The gangs of the world, shared by every role. Reach it with `sandbox.state<GangWorld>()`.
struct GangWorld {
    explicit GangWorld(Sandbox& sandbox);

    SandboxGang* find(int gangId);
    SandboxGang* byName(const std::string& name);
    SandboxGang* byFlag(const std::string& flag);
    int nextId{};
    std::vector<SandboxGang> gangs;
};

/// What a role itself has of gangs: its donations so far and its points, its cooldown, its applications.
struct GangStanding {
    explicit GangStanding(Role& role);

    int moneyTimes{}, goldTimes{};
    /// The contribution points that the role can spend.
    int points{};
    /// The seconds of `Clock` until which the role may not join or found a gang.
    double rejoinUntil{};
    std::vector<int> appliedTo;
};

/// Puts the session's role into the gang with that post, as the servers do when an application is accepted: the
/// role's record follows, and the role hears the broadcast.
void joinGang(Session& session, SandboxGang& gang, int position);

}  // namespace ink::sandbox
