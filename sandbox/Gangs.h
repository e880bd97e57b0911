#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/tables/Edition.h"
#include "sandbox/Language.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

class Sandbox;
class Session;

/// How long a role that has left its gang waits before it may join or found one again.
inline constexpr double REJOIN_SECONDS = 24 * 3600;

/// The gang of the veteran, who is its chairman.
inline constexpr int VETERAN_GANG_ID = 1;
inline const Worded VETERAN_GANG_FLAG{"澜", "L"};
/// The scripted gangs, each chaired by a scripted player; two of the townsfolk belong to the sword's and
/// the blade's.
inline constexpr int FIRST_SCRIPTED_GANG_ID = 2, LAST_SCRIPTED_GANG_ID = 30;
inline constexpr int SWORD_GANG_ID = 10, BLADE_GANG_ID = 11;
/// Gangs of the second and of the third alliance (the blade's is of the first, as the veteran's is).
inline constexpr int SECOND_ALLIANCE_GANG_ID = 4, THIRD_ALLIANCE_GANG_ID = 5;

/// The scripted player who chairs a scripted gang.
constexpr std::int64_t chairmanOf(int gangId) {
    return 10'000 + gangId;
}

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
    /// As the servers of that edition name the gangs.
    SandboxGang* byName(const std::string& name, Edition edition);
    SandboxGang* byFlag(const std::string& flag, Edition edition);
    int nextId{};
    std::vector<SandboxGang> gangs;
};

/// A gang as the world starts with it; none for an id that no gang had.
const SandboxGang* foundingGang(int gangId);

/// For the veteran outside a gang, the seconds between his leaving it and his first login: within a day of it he may
/// not join or found one yet. Without them he left long ago.
struct VeteranLeaving {
    explicit VeteranLeaving(Sandbox&) {}
    std::optional<double> secondsAgo;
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

/// The scores of each gang's station bosses, and which of them stands summoned on its station until it falls.
struct GangBosses {
    explicit GangBosses(Sandbox&) {
        // The veteran's gang has its first boss ready to call and the second half way.
        scores[VETERAN_GANG_ID] = {{61201, 100}, {61202, 90}};
    }

    /// By gang, then by boss.
    std::map<int, std::map<int, int>> scores;
    /// The boss of each gang that has one summoned.
    std::map<int, int> summoned;
    /// By gang: the chest of its summoned boss, once beaten, until it is taken or its time is out. No boss may be
    /// summoned while it stands.
    struct Chest {
        int bossId{};
        Countdown time;
    };
    std::map<int, Chest> chests;
};

/// Shows the boss that the role's gang has summoned to the role, when it stands on the gang's station.
void showSummonedBoss(Session& session);

/// How an application was accepted: on its own, or with every other at once, which the role hears of in another
/// broadcast.
enum class Admission { Alone, AmongAll };

/// Puts the session's role into the gang with that post, as the servers do when an application is accepted: the
/// role's record follows, and the role hears the broadcast.
void joinGang(Session& session, SandboxGang& gang, int position, Admission admission = Admission::Alone);

}  // namespace ink::sandbox
