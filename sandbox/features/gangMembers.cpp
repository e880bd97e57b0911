// What a gang's members do together: posts, expulsions, applicants and invitations; the gang's technology and
// donations; and the bosses of the gang station, raised by contributions and called by the senior posts.
#include <algorithm>
#include <utility>

#include "game/formulas/gangRules.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_openedcopy.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using enum GangResult;

constexpr double EXPEL_INTERVAL = 3600;
constexpr double INVITE_INTERVAL = 60;
/// How long a chairman must have been away before a vice chairman may take his place.
constexpr int CHAIRMAN_AWAY_SECONDS = 7 * 24 * 3600;
// Compared with the level that gangLevelOf() derives from the gang's contributions: a gang of
// level 5 can still be disbanded, one of level 6 cannot.
constexpr int MAX_DISBANDING_LEVEL = 5;
constexpr int GOLD_DONATION_PRICE = 318;
constexpr int SKILL_RESET_PRICE = 362;
constexpr int GOLD_BOSS_PRICE = 317;
constexpr int MONEY_BOSS_CONTRIBUTIONS = 10;
constexpr int MONEY_BOSS_POINTS = 100;
constexpr int GOLD_BOSS_POINTS = 500;
constexpr double MEMBER_CONTRIBUTION_AFTER_SECONDS = 5;

/// What a role's own deeds in its gang left behind: when it last expelled, invited and contributed to a boss.
struct GangDeeds {
    // A veteran starts with three contributions behind him, so seven of the ten paid in money are
    // left to him before bossScore() turns to gold.
    explicit GangDeeds(Role& role) : bossContributions(role.isVeteran() ? 3 : 0) {}

    // Starting one whole interval in the past lets the first expulsion through even when the clock
    // reads 0: 0 - (-3600) is not less than 3600. The invitation below starts in the same way.
    double expelledAt = -EXPEL_INTERVAL;
    double invitedAt = -INVITE_INTERVAL;
    int bossContributions{};
    /// Whether a member of the gang has contributed to a boss while the role looked on.
    bool memberContributed = false;
};

// The gang is looked up anew for each request from the id in the role's record. The handlers must
// test for null, since leave() sets that id to 0.
SandboxGang* gangOf(Session& session) {
    return session.sandbox.state<GangWorld>().find(session.state<RoleRecord>().iGangId);
}

// Searches only the scripted members, so the roles listed in gang.roles are not found here. The
// pointer leads into gang.members and goes stale when that vector grows or loses an entry.
ScriptedMember* scriptedMember(SandboxGang& gang, std::int64_t id) {
    const auto found =
        std::ranges::find_if(gang.members, [id](const ScriptedMember& m) { return m.row.charac_id == id; });
    return found == gang.members.end() ? nullptr : &*found;
}

// Undoes the membership on both sides, in the gang's list of roles and in the role's own record,
// and starts the wait before the role may join again. The gang itself stays, so disband() has to
// remove it afterwards.
void leave(Session& session, SandboxGang& gang) {
    auto& record = session.state<RoleRecord>();
    std::erase(gang.roles, record.roleid);
    record.iGangId = 0;
    record.gang_position = 0;
    record.gang_flag.clear();
    session.state<GangStanding>().rejoinUntil = Clock::seconds() + REJOIN_SECONDS;
    reportPotential(session);
}

void transfer(Session& session, const Packet_C2S_gangTransfer& request) {
    auto& record = session.state<RoleRecord>();
    SandboxGang* gang = gangOf(session);
    ScriptedMember* heir = gang ? scriptedMember(*gang, request.lCharacId) : nullptr;
    if (!heir || record.gang_position != GANG_POSITION_CHAIRMAN) {
        return session.send(Packet_S2C_Gang_TransPosition{{GANG_ERR_NO_PERMISSION}});
    }
    // The chair passes in three places that have to agree: the heir's row, the gang's owner in
    // both languages, and the role's own post, which falls to that of a common member.
    heir->row.position = GANG_POSITION_CHAIRMAN;
    gang->owner = {heir->row.name, heir->vietnameseName};
    record.gang_position = GANG_POSITION_COMMON;
    session.send(Packet_S2C_Gang_TransPosition{{GANG_OK}});
    // The gang hears who holds the chair now.
    session.send(
        wrapBroadcast(ChatChannel::Gang, Update_Gang_TransPosition{.charac_id = heir->row.charac_id,
                                                                   .charac_name = gang->owner.in(session.edition),
                                                                   .another_id = record.roleid,
                                                                   .another_name = record.rolename,
                                                                   .another_neigong_lvl = record.inner_force_lvl,
                                                                   .alliance_id = gang->alliance}));
}

void exit(Session& session, const Packet_C2S_gangExit&) {
    SandboxGang* gang = gangOf(session);
    if (!gang) return session.send(Packet_S2C_GangExitResult{{GANG_ERR_NOT_EXIST}});
    // A chairman cannot simply walk out; he has to hand over the chair with transfer() or end the
    // gang with disband().
    if (session.state<RoleRecord>().gang_position == GANG_POSITION_CHAIRMAN) {
        return session.send(Packet_S2C_GangExitResult{{GANG_ERR_EXIT_CHAIRMAN}});
    }
    const RoleRecord& record = session.state<RoleRecord>();
    const Update_Gang_Exit news{.charac_id = record.roleid, .charac_name = record.rolename};
    // The list is copied before leave() takes the role out of it, so it still shows the gang as it
    // was when the role asked to go.
    const std::vector<std::int64_t> members = gang->roles;
    leave(session, *gang);
    session.send(Packet_S2C_GangExitResult{{GANG_OK}});
    // The gang hears who has left, and so does he, who belonged to it until now.
    session.sandbox.forEachSession([&](Session& each) {
        if (&each == &session || std::ranges::count(members, each.state<RoleRecord>().roleid) > 0) {
            each.send(wrapBroadcast(ChatChannel::Gang, news));
        }
    });
}

void disband(Session& session, const Packet_C2S_gangDismissGang&) {
    SandboxGang* gang = gangOf(session);
    if (!gang || session.state<RoleRecord>().gang_position != GANG_POSITION_CHAIRMAN ||
        gangLevelOf(gang->contris).level > MAX_DISBANDING_LEVEL) {
        return session.send(Packet_S2C_Gang_Dismiss{{GANG_ERR_NO_PERMISSION}});
    }
    // These are copies because the gang is erased below, and the broadcast to everyone still needs
    // its id, name and alliance after the pointer has gone stale.
    const int gangId = gang->id;
    const std::string gangName = gang->name.in(session.edition);
    const int alliance = gang->alliance;
    // This has to run while the gang still exists, since leave() edits the gang's list of roles
    // through the reference.
    leave(session, *gang);
    std::erase_if(session.sandbox.state<GangWorld>().gangs, [gangId](const SandboxGang& g) { return g.id == gangId; });
    session.send(Packet_S2C_Gang_Dismiss{{GANG_OK}});
    // Everyone connected hears of it.
    const RoleRecord& record = session.state<RoleRecord>();
    session.sandbox.push(
        wrapBroadcast(ChatChannel::CC_SYSTEM, Update_Gang_Dismiss{.gang_id = gangId,
                                                                  .alli_id = alliance,
                                                                  .owner = record.rolename,
                                                                  .owner_if_lvl = record.inner_force_lvl,
                                                                  .gang_name = gangName,
                                                                  .ownerInnerForceRound = record.inner_force_round}));
}

void expel(Session& session, const Packet_C2S_gangDismiss& request) {
    const auto& record = session.state<RoleRecord>();
    SandboxGang* gang = gangOf(session);
    ScriptedMember* member = gang ? scriptedMember(*gang, request.lCharacId) : nullptr;
    // A smaller number is a higher post. Only the chairman and vice chairmen may expel, and only
    // someone strictly below them: two holders of the same post cannot expel each other, and
    // nobody can expel a superior.
    if (!member || record.gang_position > GANG_POSITION_VICE_CHAIRMAN || member->row.position <= record.gang_position) {
        return session.send(Packet_S2C_GangDismissMember{{GANG_ERR_NO_PERMISSION}});
    }
    auto& deeds = session.state<GangDeeds>();
    if (Clock::seconds() - deeds.expelledAt < EXPEL_INTERVAL) {
        return session.send(Packet_S2C_GangDismissMember{{GANG_ERR_TIME_LIMIT}});
    }
    // The hour starts only now that the request has passed its checks; a refused attempt does not
    // lengthen the wait.
    deeds.expelledAt = Clock::seconds();
    // The news is put together before the erasure, because member points at the very entry that is
    // about to be removed.
    const Update_Gang_DismissMember news{
        .charac_id = member->row.charac_id,
        .charac_name = session.edition == Edition::Vietnamese ? member->vietnameseName : member->row.name,
        .another_id = record.roleid,
        .another_name = record.rolename};
    std::erase_if(gang->members, [&](const ScriptedMember& m) { return m.row.charac_id == request.lCharacId; });
    session.send(Packet_S2C_GangDismissMember{{GANG_OK}});
    session.send(wrapBroadcast(ChatChannel::Gang, news));
}

// Raises the role by one post. If that post is full, its first holder changes places with the
// role, so the number of holders stays the same: with a cap of 2 and two holders, one steps down
// as the role steps up.
void promote(Session& session, const Packet_c2s_GangPositionInc&) {
    auto& record = session.state<RoleRecord>();
    SandboxGang* gang = gangOf(session);
    // Posts count downwards to the chairman, so there is nothing above him to rise to, and the
    // subtraction below cannot go past his number.
    if (!gang || record.gang_position <= GANG_POSITION_CHAIRMAN) {
        return session.send(Packet_S2C_GangPositionInc{GANG_ERR_NO_PERMISSION});
    }
    // A member who has given the gang nothing yet does not rise.
    if (session.state<GangStanding>().points <= 0)
        return session.send(Packet_S2C_GangPositionInc{GANG_ERR_NO_ENOUGH_VALUE});
    // One request moves one step, so the chair can only be claimed from the post directly beneath
    // it.
    const int wanted = record.gang_position - 1;
    const int cap =
        wanted == GANG_POSITION_CHAIRMAN ? 1 : calcMaxGangPositionMembers(gangLevelOf(gang->contris).level, wanted);
    std::vector<ScriptedMember*> holders;
    for (ScriptedMember& member : gang->members) {
        if (member.row.position == wanted) holders.push_back(&member);
    }
    ScriptedMember* displaced = nullptr;
    // A negative cap means no limit, and the role then rises without displacing anyone. With a cap
    // of 0 the post is closed at this gang level: there are no holders to change places with, and
    // the request is refused.
    if (cap >= 0 && std::ssize(holders) >= cap) {
        if (holders.empty()) return session.send(Packet_S2C_GangPositionInc{GANG_ERR_NO_PERMISSION});
        displaced = holders.front();
        // The chair needs more than a full post: the present chairman must have been away for at
        // least 604800 seconds. This is tested before any post changes, so a refusal leaves both
        // as they were.
        if (wanted == GANG_POSITION_CHAIRMAN && displaced->row.logout_time < CHAIRMAN_AWAY_SECONDS) {
            return session.send(Packet_S2C_GangPositionInc{GANG_ERR_GANGER_LOGOUT_TIME});
        }
        // The displaced member takes the role's old post, so this must be written before the
        // role's own post is overwritten below.
        displaced->row.position = record.gang_position;
    }
    record.gang_position = wanted;
    session.send(Packet_S2C_GangPositionInc{GANG_OK, displaced ? displaced->row.charac_id : 0});
}

/// An accepted applicant as the member list keeps him: a scripted player under his name in each edition.
ScriptedMember asMember(const GangApplicantRecord& applicant) {
    // An applicant who is not among the scripted players has just one name, which then serves for
    // both editions.
    const ScriptedPlayer* scripted = findScripted(applicant.lCharacId);
    GangMemberRecord row{.charac_id = applicant.lCharacId,
                         .name = scripted ? scripted->name.chinese : applicant.sName,
                         .position = GANG_POSITION_COMMON,
                         .level = applicant.iLevel,
                         .fightable = applicant.fightable,
                         .isonline = 1};
    return {row, scripted ? scripted->name.vietnamese : applicant.sName};
}

// Accepting and refusing applicants is open to elders too, whereas expel() and invite() stop at
// the vice chairmen. The lower bound shuts out any number below the chairman's.
bool decides(Session& session) {
    const int post = session.state<RoleRecord>().gang_position;
    return post >= GANG_POSITION_CHAIRMAN && post <= GANG_POSITION_ELDER;
}

// Counts scripted members and roles together, and adds the asking role if the gang's list lacks
// it. With 48 scripted members and that role alone, the count is 49 whether or not he is listed,
// so a cap of 50 leaves one place.
bool isFull(Session& session, const SandboxGang& gang) {
    const int members = static_cast<int>(gang.members.size() + gang.roles.size()) +
                        (std::ranges::count(gang.roles, session.state<RoleRecord>().roleid) == 0 ? 1 : 0);
    return members >= gang.cap;
}

void accept(Session& session, const Packet_C2S_applyAgree& request) {
    SandboxGang* gang = gangOf(session);
    // Without a gang there is no list to search, and found is an empty iterator that must not be
    // compared. The test below therefore asks for the gang first and reaches found last.
    const auto found = gang ? std::ranges::find(gang->applicants, request.lCharacId, &GangApplicantRecord::lCharacId)
                            : std::vector<GangApplicantRecord>::iterator{};
    if (!gang || !decides(session) || found == gang->applicants.end()) {
        return session.send(Packet_S2C_Gang_Agree{GANG_ERR_NOT_EXIST});
    }
    if (isFull(session, *gang)) return session.send(Packet_S2C_Gang_Agree{GANG_ERR_VALUE_OVER});
    // The member is built before the erasure, because found refers to the applicant's entry and is
    // invalid once that is gone.
    const ScriptedMember joined = asMember(*found);
    gang->members.push_back(joined);
    gang->applicants.erase(found);
    // Only this copy gets the name of the edition. The stored row keeps its own name, with the
    // Vietnamese one beside it, so that sessions of either edition can be served from the same
    // member.
    GangMemberRecord told = joined.row;
    if (session.edition == Edition::Vietnamese) told.name = joined.vietnameseName;
    session.send(Packet_S2C_Gang_Agree{GANG_OK, told});
    // The gang hears who has joined.
    session.send(wrapBroadcast(ChatChannel::Gang, Update_Gang_Agree{.charac_id = told.charac_id,
                                                                    .gang_id = gang->id,
                                                                    .gang_name = gang->name.in(session.edition),
                                                                    .flag = gang->flag.in(session.edition),
                                                                    .charac_name = told.name,
                                                                    .position = told.position,
                                                                    .level = told.level,
                                                                    .contribution = told.contribution,
                                                                    .fightable = told.fightable,
                                                                    .logout_time = told.logout_time,
                                                                    .isonline = told.isonline}));
}

void refuse(Session& session, const Packet_C2S_applyDisagree& request) {
    SandboxGang* gang = gangOf(session);
    // The erasure is part of the condition and comes last, so it runs only for a role that belongs
    // to a gang and may decide. A count of 0 means that no such applicant was waiting.
    if (!gang || !decides(session) ||
        std::erase_if(gang->applicants, [&](const auto& a) { return a.lCharacId == request.lCharacId; }) == 0) {
        return session.send(Packet_s2c_GangApplyDisagree{{GANG_ERR_NOT_EXIST}});
    }
    session.send(Packet_s2c_GangApplyDisagree{{GANG_OK}});
}

void acceptAll(Session& session, const Packet_C2S_gangApplyAgreeAll&) {
    SandboxGang* gang = gangOf(session);
    if (!gang || !decides(session) || gang->applicants.empty()) {
        return session.send(Packet_S2C_GangAgreeAll{{GANG_ERR_NOT_EXIST}});
    }
    int accepted = 0;
    // Applicants enter from the front of the list until the gang is full, and the others go on
    // waiting. isFull() is asked again on each pass because each new member raises the count: with
    // two places and five applicants, two join and three remain.
    while (!gang->applicants.empty() && !isFull(session, *gang)) {
        gang->members.push_back(asMember(gang->applicants.front()));
        gang->applicants.erase(gang->applicants.begin());
        ++accepted;
    }
    session.send(Packet_S2C_GangAgreeAll{{GANG_OK}});
    // The gang hears how many have joined.
    session.send(wrapBroadcast(ChatChannel::Gang, Update_Gang_AgreeAll{.gang_id = gang->id,
                                                                       .suc_count = accepted,
                                                                       .flag = gang->flag.in(session.edition),
                                                                       .gang_name = gang->name.in(session.edition)}));
}

void invite(Session& session, const Packet_C2S_GangInvist&) {
    const auto& record = session.state<RoleRecord>();
    const SandboxGang* gang = gangOf(session);
    auto& deeds = session.state<GangDeeds>();
    const double since = Clock::seconds() - deeds.invitedAt;
    if (!gang || record.gang_position > GANG_POSITION_VICE_CHAIRMAN) {
        return session.send(Packet_Gang_Invist{GANG_ERR_NO_PERMISSION});
    }
    // The refusal tells how many whole seconds are left: 45.5 seconds after the last invitation,
    // 14.5 remain and 14 is sent.
    if (since < INVITE_INTERVAL)
        return session.send(Packet_Gang_Invist{GANG_ERR_CD_TIME, floorToInt(INVITE_INTERVAL - since)});
    deeds.invitedAt = Clock::seconds();
    session.send(Packet_Gang_Invist{GANG_OK});
    session.send(
        wrapBroadcast(ChatChannel::CC_ALL_SERVER, Update_Gang_Invist{.iGangId = gang->id,
                                                                     .sGangName = gang->name.in(session.edition),
                                                                     .sInvisterName = record.rolename,
                                                                     .iNeigongLvl = record.inner_force_lvl,
                                                                     .innerForceRound = record.inner_force_round}));
}

// Technology and donations.

/// The kinds of a donation record.
constexpr std::int8_t MONEY_DONATION = 1, GOLD_DONATION = 2;

// An unknown skill yields 0, which puts the top in upgradeSkill() at 0 or below, so such a skill
// cannot be raised.
int effectsOf(int skillId) {
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(skillId);
    return skill ? skill->kEffect.lastPosition() : 0;
}

void upgradeSkill(Session& session, const Packet_c2s_UpdateSkill& request) {
    SandboxGang* gang = gangOf(session);
    auto& standing = session.state<GangStanding>();
    // The reply starts out as a refusal, and each failed check below sends it unchanged. Success
    // builds a packet of its own with the price.
    Packet_s2c_GangSkillUpdate reply{GANG_ERR_NO_ENOUGH_VALUE, request.skill_id};
    const auto level = gang ? gang->skills.find(request.skill_id) : decltype(gang->skills.end()){};
    if (!gang || level == gang->skills.end()) return session.send(reply);
    // The store holds the server's level plus one, and the starting skill rises one level higher.
    const int stored = level->second + 1;
    // With 10 effects an ordinary skill has a top of 9: level 7 gives stored 8 and may rise to 8,
    // while level 8 gives stored 9 and is refused. The starting skill has a top of 10 and reaches
    // level 9.
    const int top = request.skill_id == gang->defSkill ? effectsOf(request.skill_id) : effectsOf(request.skill_id) - 1;
    // The price is listed under the level being reached, so going from 3 to 4 costs the entry for
    // 4. resetSkills() adds up the same entries, and the two must keep to one numbering. A level
    // without an entry cannot be bought.
    const int* price = g_gang->kSkillLvlupCost.find(stored);
    if (stored >= top || !price || standing.points < *price) return session.send(reply);
    ++level->second;
    standing.points -= *price;
    session.send(Packet_s2c_GangSkillUpdate{GANG_OK, request.skill_id, *price});
    countSideTaskOf(session, GANG_SKILL_SIDE_TASK);
    reportPotential(session);
}

void resetSkills(Session& session, const Packet_c2s_GangResetSkill&) {
    SandboxGang* gang = gangOf(session);
    auto& standing = session.state<GangStanding>();
    // The gang is tested before the payment, so a role without one is refused without losing gold.
    if (!gang || !session.state<RoleRecord>().payGold(g_goldconfig.at(SKILL_RESET_PRICE))) {
        return session.send(Packet_Gang_Reset_Skill{GANG_ERR_NO_ENOUGH_VALUE, standing.points});
    }
    int refund = 0;
    for (auto& [skillId, level] : gang->skills) {
        // The starting skill falls back to level 1 and the others to 0, and the levels up to that
        // base are not refunded. A starting skill at level 3 returns the prices of levels 2 and 3;
        // an ordinary one at level 3 returns those of 1, 2 and 3.
        const int base = skillId == gang->defSkill ? 1 : 0;
        for (int raised = base + 1; raised <= level; ++raised) refund += g_gang->kSkillLvlupCost.at(raised);
        // The level is a reference into the gang's own table, so this lowers the stored skill.
        // Taking the minimum keeps a skill that is already below its base from being raised by a
        // reset.
        level = std::min(level, base);
    }
    standing.points += refund;
    session.send(Packet_Gang_Reset_Skill{GANG_OK, standing.points, refund});
    reportPotential(session);
}

/// The gang's records of donations, the latest first, hold the role's own too.
void recordDonation(Session& session, SandboxGang& gang, int gain, std::int8_t kind) {
    const RoleRecord& record = session.state<RoleRecord>();
    gang.donations.insert(gang.donations.begin(), GangContriRecord{.charac_id = record.roleid,
                                                                   .name = record.rolename,
                                                                   .contri_value = gain,
                                                                   .contri_type = kind,
                                                                   .neigong_lvl = record.inner_force_lvl,
                                                                   .innerForceRound = record.inner_force_round});
}

/// The gang hears of its new total after each donation.
void tellGangTotal(Session& session, const SandboxGang& gang) {
    session.send(wrapBroadcast(ChatChannel::Gang, Update_Gang_LevelInc{gang.contris}));
}

void donateMoney(Session& session, const Packet_c2s_GangContriByMoney& request) {
    SandboxGang* gang = gangOf(session);
    auto& standing = session.state<GangStanding>();
    const int times = request.times;
    // The price depends on how many donations the role has made already, so it must be worked out
    // before moneyTimes goes up below.
    const double cost = calcGangContriCostByMoney(standing.moneyTimes, times);
    // payMoney() stands last, so no money is asked for when the gang is missing or the count is
    // below 1.
    if (!gang || times < 1 || !session.state<RoleRecord>().payMoney(cost)) {
        return session.send(Packet_s2c_GangContriByMoney{GANG_ERR_NO_ENOUGH_VALUE});
    }
    // The same gain goes to the role's points, which it can spend on skills, and to the gang's
    // contributions, which set the gang's level. Spending points later does not lower the gang's
    // total.
    const int gain = times * g_gang->contri_money_value;
    standing.moneyTimes += times;
    standing.points += gain;
    gang->contris += gain;
    recordDonation(session, *gang, gain, MONEY_DONATION);
    session.send(Packet_s2c_GangContriByMoney{GANG_OK, gang->contris, gain, floorToInt(cost)});
    tellGangTotal(session, *gang);
    countSideTaskOf(session, DONATE_SIDE_TASK, times);
}

void donateGold(Session& session, const Packet_c2s_GangContrisGold& request) {
    SandboxGang* gang = gangOf(session);
    auto& standing = session.state<GangStanding>();
    const int times = request.iTimes;
    // The count comes from the client and is held to 1 to 99 before it enters the price, so a zero
    // or negative count never reaches payGold().
    if (!gang || times < 1 || times > 99 ||
        !session.state<RoleRecord>().payGold(times * g_goldconfig.at(GOLD_DONATION_PRICE))) {
        return session.send(Packet_s2c_GangContriByGold{GANG_ERR_NO_ENOUGH_VALUE});
    }
    const int gain = times * g_gang->contri_gold_value;
    standing.goldTimes += times;
    standing.points += gain;
    gang->contris += gain;
    recordDonation(session, *gang, gain, GOLD_DONATION);
    session.send(Packet_s2c_GangContriByGold{GANG_OK, gang->contris, gain});
    tellGangTotal(session, *gang);
    countSideTaskOf(session, DONATE_SIDE_TASK, times);
}

// The station's bosses.

const OpenMapFloor* stationFloor() {
    const OpenMapConfig* station = g_openedCopyConfig->copyList.find(GANG_BOSS_MAP);
    return station ? station->floor.find(1) : nullptr;
}

// A boss without call settings counts as no boss at all. bossScore() and bossCall() rely on this
// when they read callboss without testing it again.
const OpenMapBoss* stationBoss(int bossId) {
    const OpenMapFloor* floor = stationFloor();
    if (!floor) return nullptr;
    const auto found = std::ranges::find(floor->bosses, bossId, &OpenMapBoss::id);
    return found == floor->bosses.end() || !found->callboss ? nullptr : &*found;
}

/// The first scripted member of the role's gang gives gold to the last boss whose score is not full, and the role hears
/// of it straight, as the servers tell a member who has the panel open.
void memberContributes(Session& session) {
    // This runs from a timer some seconds after the panel was opened, so the gang and the floor
    // are looked up afresh: the role may have left its gang in the meantime.
    SandboxGang* gang = gangOf(session);
    const OpenMapFloor* floor = stationFloor();
    if (!gang || gang->members.empty() || !floor) return;
    const ScriptedMember& donor = gang->members.front();
    auto& scores = session.sandbox.state<GangBosses>().scores[gang->id];
    const OpenMapBoss* chosen = nullptr;
    for (const OpenMapBoss& boss : floor->bosses) {
        // Later matches overwrite earlier ones, so the last boss still short of its score is
        // chosen. A boss without an entry yet gets one here and starts from 0.
        if (boss.callboss && scores[boss.id] < boss.callboss->need_score) chosen = &boss;
    }
    if (!chosen) return;
    int& score = scores[chosen->id];
    // The score stops at what the call needs: at 95 of 100, a contribution worth 10 brings it to
    // 100. The 2 marks a contribution in gold, as in bossScore().
    score = std::min(score + calcCallBossScore(2, donor.row.level), chosen->callboss->need_score);
    session.send(Packet_s2c_GangBossScoreUpdate{
        .boss_id = chosen->id,
        .score = score,
        .score_type = 2,
        .cost = floorToInt(g_goldconfig.at(GOLD_BOSS_PRICE)),
        .scorer = session.edition == Edition::Vietnamese ? donor.vietnameseName : donor.row.name});
}

void bossInfo(Session& session, const Packet_C2S_GangBossInfo&) {
    const auto& scores = session.sandbox.state<GangBosses>().scores[session.state<RoleRecord>().iGangId];
    auto& deeds = session.state<GangDeeds>();
    Packet_s2c_GangBossInfo reply{.used_times = deeds.bossContributions};
    for (const auto& [bossId, score] : scores) reply.boss.push_back({bossId, score});
    session.send(reply);
    // Once, a little after the panel first opens, a member contributes too.
    if (std::exchange(deeds.memberContributed, true)) return;
    // The callback is handed its session when it runs and captures nothing from this call, so no
    // local reference has to outlive the handler.
    session.after(MEMBER_CONTRIBUTION_AFTER_SECONDS, [](Session& later) { memberContributes(later); });
}

void bossScore(Session& session, const Packet_c2s_GangBossScore& request) {
    auto& record = session.state<RoleRecord>();
    auto& deeds = session.state<GangDeeds>();
    const OpenMapBoss* boss = stationBoss(request.iBossId);
    if (!gangOf(session) || !boss) return session.send(Packet_s2c_GangBossScore{GANG_ERR_BOSS_NOT_EXIST});
    // The first ten contributions are paid in money and later ones in gold. With 9 made the tenth
    // still costs money; with 10 made the next costs gold.
    const bool byMoney = deeds.bossContributions < MONEY_BOSS_CONTRIBUTIONS;
    // The currency that is not used stays at 0, so the reply below can report both sums without
    // asking again which one was paid.
    const double money = byMoney ? g_openedCopyConfig->config.money_call_price : 0;
    const double gold = byMoney ? 0 : g_goldconfig.at(GOLD_BOSS_PRICE);
    if (byMoney ? !record.payMoney(money) : !record.payGold(gold)) {
        return session.send(Packet_s2c_GangBossScore{byMoney ? GANG_ERR_BOSS_NO_MONEY : GANG_ERR_BOSS_NO_GOLD});
    }
    // Counted only after the payment went through, so a failed attempt does not use up one of the
    // contributions in money.
    ++deeds.bossContributions;
    // The scores are kept by gang and then by boss in the sandbox's state, not in the session's,
    // so contributions from other sessions of the same gang add to the same number.
    int& score = session.sandbox.state<GangBosses>().scores[record.iGangId][boss->id];
    score = std::min(score + calcCallBossScore(byMoney ? 1 : 2, record.level), boss->callboss->need_score);
    const int points = byMoney ? MONEY_BOSS_POINTS : GOLD_BOSS_POINTS;
    session.state<GangStanding>().points += points;
    session.send(Packet_s2c_GangBossScore{GANG_OK, points, floorToInt(gold), floorToInt(money)});
    session.send(wrapBroadcast(ChatChannel::Gang,
                               Packet_s2c_GangBossScoreUpdate{.boss_id = boss->id,
                                                              .score = score,
                                                              .score_type = static_cast<std::int8_t>(byMoney ? 1 : 2),
                                                              .cost = floorToInt(byMoney ? money : gold),
                                                              .scorer = record.rolename}));
}

void bossCall(Session& session, const Packet_c2s_GangBossCall& request) {
    const auto& record = session.state<RoleRecord>();
    auto& bosses = session.sandbox.state<GangBosses>();
    const OpenMapBoss* boss = stationBoss(request.iBossId);
    if (!gangOf(session) || !boss) return session.send(Packet_s2c_GangBossCall{{GANG_ERR_BOSS_NOT_EXIST}});
    if (record.gang_position > GANG_POSITION_ELDER)
        return session.send(Packet_s2c_GangBossCall{{GANG_ERR_BOSS_LOW_POSITION}});
    // Summoned bosses are kept by gang, so a gang has at most one at a time, whichever boss it
    // asks for.
    if (bosses.summoned.contains(record.iGangId)) return session.send(Packet_s2c_GangBossCall{{GANG_ERR_BOSS_EXIST}});
    // A chest from an earlier boss blocks the call while its time is running. Once that has run
    // out, the chest is dropped here, even if the score then proves too low for a call.
    if (const auto chest = bosses.chests.find(record.iGangId); chest != bosses.chests.end()) {
        if (chest->second.time.isRunning()) return session.send(Packet_s2c_GangBossCall{{GANG_ERR_BOSS_REWARD_EXIST}});
        bosses.chests.erase(chest);
    }
    int& score = bosses.scores[record.iGangId][boss->id];
    if (score < boss->callboss->need_score)
        return session.send(Packet_s2c_GangBossCall{{GANG_ERR_BOSS_NO_ENOUGH_SCORE}});
    // The call uses up the score of this boss alone; what the gang has gathered for its other
    // bosses is kept.
    score = 0;
    bosses.summoned[record.iGangId] = boss->id;
    session.send(Packet_s2c_GangBossCall{{GANG_OK}});
    session.send(wrapBroadcast(ChatChannel::Gang, Packet_s2c_GangBossCallUpdate{boss->id, record.rolename}));
    showSummonedBoss(session);
}

// The handlers are passed without naming a packet, so the type each one answers follows from its
// second parameter. A new handler takes effect only once it is added here.
const Feature gangMembers([](Sandbox& sandbox) {
    sandbox.on(transfer);
    sandbox.on(exit);
    sandbox.on(disband);
    sandbox.on(expel);
    sandbox.on(promote);
    sandbox.on(accept);
    sandbox.on(refuse);
    sandbox.on(acceptAll);
    sandbox.on(invite);
    sandbox.on(upgradeSkill);
    sandbox.on(resetSkills);
    sandbox.on(donateMoney);
    sandbox.on(donateGold);
    sandbox.on(bossInfo);
    sandbox.on(bossScore);
    sandbox.on(bossCall);
});

}  // namespace
}  // namespace ink::sandbox
