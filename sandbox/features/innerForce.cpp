// The lead hero's inner force: practice with pills or gold, its start and the change of round.
#include "game/formulas/innerForce.h"

#include <algorithm>

#include "game/formulas/config.h"
#include "game/protocol/protocol_c2s_innerforce.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/tables/xml_goldconfig.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int PILL = 400241;
constexpr int EXP_PER_PRACTICE = 100;
/// Every so many practices, counted over all that the role has made, one strikes twice as hard: a single practice
/// strikes too when its turn comes.
constexpr int PRACTICES_PER_CRIT = 5;

struct PracticesMade {
    std::int64_t count = 0;
};

struct GoldPractices {
    /// The veteran has practised with gold a few times already.
    explicit GoldPractices(Role& role) : made(role.isVeteran() ? 3 : 0) {}
    std::uint32_t made;
};

/// Levels up for as long as the experience and the role's level allow.
void gather(RoleRecord& record, int experience) {
    record.inner_force_exp += experience;
    while (record.inner_force_lvl < INNER_FORCE_TOP_LEVEL) {
        const InnerForceLevel* here = findInnerForceLevel(record.inner_force_round, record.inner_force_lvl);
        const InnerForceLevel* next = findInnerForceLevel(record.inner_force_round, record.inner_force_lvl + 1);
        if (!here || !next || here->exp <= 0 || record.inner_force_exp < here->exp || record.level < next->roleLvlLimit)
            return;
        record.inner_force_exp -= here->exp;
        ++record.inner_force_lvl;
    }
}

void practise(Session& session, const Packet_C2S_PracticeInnerForce& request) {
    auto& record = session.state<RoleRecord>();
    Packet_S2C_PracticeInnerForceResult reply{.ret = PracticeResult::Refused, .prac_type = request.type};
    const auto refuse = [&] {
        reply.inner_force_lvl = record.inner_force_lvl;
        reply.inner_force_exp = record.inner_force_exp;
        session.send(reply);
    };
    if (request.count <= 0 || record.inner_force_lvl <= 0) return refuse();

    if (request.type == PracticeKind::Pills) {
        // The client lowers its stack by itself.
        if (!session.state<Inventory>().consumeModel(PILL, request.count)) return refuse();
    } else {
        auto& gold = session.state<GoldPractices>();
        const double price = calcInnerforceCostTotal(gold.made, request.count, g_goldconfig.at(INNER_FORCE_STEP_PRICE),
                                                     g_goldconfig.at(INNER_FORCE_MAX_PRICE));
        if (request.type != PracticeKind::Gold || !record.payGold(price)) return refuse();
        gold.made += request.count;
    }
    auto& made = session.state<PracticesMade>().count;
    const auto crits = static_cast<int>((made + request.count) / PRACTICES_PER_CRIT - made / PRACTICES_PER_CRIT);
    made += request.count;
    gather(record, EXP_PER_PRACTICE * (request.count + crits));
    reply.ret = PracticeResult::Ok;
    reply.inner_force_lvl = record.inner_force_lvl;
    reply.inner_force_exp = record.inner_force_exp;
    reply.prac_count = request.count;
    reply.crit_count = crits;
    session.send(reply);
    // The inner-force side task asks for a level, which the client reads from the reply before the notice.
    reachSideTask(session, SideTaskType::InnerForce, record.inner_force_lvl);
    reportPotential(session);
}

void open(Session& session, const Packet_C2S_OpenInnerForceTrigger&) {
    auto& record = session.state<RoleRecord>();
    if (record.inner_force_lvl == 0) record.inner_force_lvl = 1;
    session.send(Packet_S2C_OpenInnerForceTriggerResult{record.inner_force_lvl, record.inner_force_exp});
    reportPotential(session);
}

void changeRound(Session& session, const Packet_C2S_ChangeToNextRound&) {
    auto& record = session.state<RoleRecord>();
    const InnerForceRound* next = record.inner_force_round < INNER_FORCE_LAST_ROUND
                                      ? g_innerforce->round.find(record.inner_force_round + 1)
                                      : nullptr;
    constexpr std::int32_t TOO_LOW = 1;
    if (!next || record.inner_force_lvl < next->changeLevel)
        return session.send(
            Packet_S2C_ChangeToNextRoundResult{.result = NextRoundResult::Refused, .failed_reason = TOO_LOW});
    ++record.inner_force_round;
    record.inner_force_lvl = 1;
    record.inner_force_exp = 0;
    session.send(Packet_S2C_ChangeToNextRoundResult{
        .round = NewRound{record.inner_force_round, record.inner_force_lvl, record.inner_force_exp}});
    // Every player online hears of it.
    session.sandbox.push(Packet_S2C_BroadcastPlayerChangeRound{.name = record.rolename,
                                                               .innerForceRound = record.inner_force_round,
                                                               .innerForceLevel = record.inner_force_lvl});
    reportPotential(session);
}

void countGoldPractices(Session& session, const Packet_C2S_Innerforce_query_count&) {
    session.send(Packet_S2C_InnerForceQuery{session.state<GoldPractices>().made});
}

const Feature innerForce([](Sandbox& sandbox) {
    sandbox.on(practise);
    sandbox.on(open);
    sandbox.on(changeRound);
    sandbox.on(countGoldPractices);
});

}  // namespace
}  // namespace ink::sandbox
