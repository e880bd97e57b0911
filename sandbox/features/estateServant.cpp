/*
 * Handles the servant of the player's estate and the teasing of other players' servants. Money or
 * gold raises the servant's level, and that level's row in the estate table sets how often each
 * service can be used and what it gives. EstateRecord holds the level and the use counts,
 * RoleRecord what is paid and gained, and Teased the owners already teased. A service that
 * succeeds counts for the side task after its reply is sent.
 */
#include "game/protocol/protocol_s2c_estate_servant.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_goldconfig.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Estate.h"
#include "sandbox/Fights.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

// Base of a run of keys in g_goldconfig: the price of level n stands at 3300 + n, so a servant at
// level 4 looks up 3305 to reach level 5.
constexpr int SERVANT_GOLD_PRICES = 3300;

/// The teases made in this visit's estates: each servant once.
struct Teased {
    std::vector<std::int64_t> owners;
};

// Null means there is no further level, whether the limit is reached or the table lacks the row.
// Comparing with < also covers records already past iMaxLvl.
const ServantLevelConfig* nextLevel(const EstateRecord& record) {
    return record.servantLvl < g_XmlEstate->servant.iMaxLvl ? g_XmlEstate->servant.find(record.servantLvl + 1)
                                                            : nullptr;
}

/// Each level of the servant waits for a level of the hall.
bool hallTooLow(const EstateRecord& record, const ServantLevelConfig& next) {
    return record.hallLvl < next.cond_needvilllevel;
}

/// A new level starts the day's services again.
void raise(EstateRecord& record) {
    ++record.servantLvl;
    record.massageTimes = record.danceTimes = record.molestTimes = 0;
}

void raiseForMoney(Session& session, const Packet_C2S_EstateServantMoneyUpdate&) {
    auto& record = session.state<EstateRecord>();
    auto& role = session.state<RoleRecord>();
    const ServantLevelConfig* next = nextLevel(record);
    Packet_s2c_EstateServantMoneyUpdate reply{.servantLvl = record.servantLvl};
    // The branches are tried in order and payMoney stands last, so money is taken only when the
    // level and the hall allow the rise.
    if (!next)
        reply.result = EstateResult::ESTATE_ERR_SERVANT_LEVEL_LIMIT;
    else if (hallTooLow(record, *next))
        reply.result = EstateResult::ESTATE_ERR_SERVANT_UPDATE_HALL_LIMIT;
    else if (!role.payMoney(next->cond_money))
        reply.result = EstateResult::ESTATE_ERR_MONEY;
    else {
        raise(record);
        reply = {EstateResult::ESTATE_OK, record.servantLvl};
    }
    // Filled in after the branches, because it must show the money left after paying and the
    // success branch has replaced the whole reply.
    reply.curMoney = static_cast<std::uint32_t>(role.money);
    session.send(reply);
}

void raiseForGold(Session& session, const Packet_C2S_EstateServantGoldUpdate&) {
    auto& record = session.state<EstateRecord>();
    auto& role = session.state<RoleRecord>();
    const ServantLevelConfig* next = nextLevel(record);
    Packet_s2c_EstateServantGoldUpdate reply{.servantLvl = record.servantLvl};
    if (!next)
        reply.result = EstateResult::ESTATE_ERR_SERVANT_LEVEL_LIMIT;
    else if (hallTooLow(record, *next))
        reply.result = EstateResult::ESTATE_ERR_SERVANT_UPDATE_HALL_LIMIT;
    else if (!role.payGold(g_goldconfig.at(SERVANT_GOLD_PRICES + record.servantLvl + 1)))
        reply.result = EstateResult::ESTATE_ERR_GOLD;
    else {
        // Must come after payGold, whose price key is worked out from the level still in the
        // record.
        raise(record);
        reply = {EstateResult::ESTATE_OK, record.servantLvl};
    }
    reply.curGold = static_cast<std::uint32_t>(role.golds);
    session.send(reply);
}

/// Levels that only cards reach serve as the table's last level does.
const ServantLevelConfig& ownServant(Session& session) {
    const auto& levels = g_XmlEstate->servant;
    // A level above the table finds no row, so the row at iMaxLvl must exist. With 10 rows, a
    // servant at level 12 serves as one at level 10.
    const ServantLevelConfig* row = levels.find(session.state<EstateRecord>().servantLvl);
    return row ? *row : levels.at(levels.iMaxLvl);
}

/// The stamina is the whole, the free part included, as the server counts it.
void massage(Session& session, const Packet_C2S_EstateServantMassage&) {
    auto& record = session.state<EstateRecord>();
    auto& role = session.state<RoleRecord>();
    const ServantLevelConfig& servant = ownServant(session);
    Packet_s2c_EstateServantMassage reply;
    // The gain must fit whole: at 190 of 200 a massage that adds 20 is refused, while at 180 it
    // fills the stamina exactly. Only stamina_cur is compared; free_stamina is added for the reply
    // but plays no part in the limit.
    if (record.massageTimes >= servant.effect_massageTimes)
        reply.result = EstateResult::ESTATE_ERR_SERVANT_MASSAGE_TIMES_LIMIT;
    else if (role.stamina_cur >= role.stamina_max)
        reply.result = EstateResult::ESTATE_ERR_SERVANT_STAMINA_FULL;
    else if (role.stamina_cur + servant.effect_staminaAdd > role.stamina_max)
        reply.result = EstateResult::ESTATE_ERR_SERVANT_STAMINA_WILL_FULL;
    else {
        ++record.massageTimes;
        role.stamina_cur = std::min(role.stamina_max, role.stamina_cur + servant.effect_staminaAdd);
        reply.result = EstateResult::ESTATE_OK;
    }
    reply.curStamina = static_cast<std::int16_t>(role.stamina_cur + role.free_stamina);
    session.send(reply);
    if (reply.result == EstateResult::ESTATE_OK) countSideTaskOf(session, SERVANT_SIDE_TASK);
}

void dance(Session& session, const Packet_C2S_EstateServantDance&) {
    auto& record = session.state<EstateRecord>();
    auto& role = session.state<RoleRecord>();
    const ServantLevelConfig& servant = ownServant(session);
    Packet_s2c_EstateServantDance reply;
    if (record.danceTimes >= servant.effect_danceTimes)
        reply.result = EstateResult::ESTATE_ERR_SERVANT_DANCE_TIMES_LIMIT;
    else {
        ++record.danceTimes;
        role.xiuwei += servant.effect_xiuweiAdd;
        reply.result = EstateResult::ESTATE_OK;
    }
    reply.curXiuwei = static_cast<std::uint32_t>(role.xiuwei);
    session.send(reply);
    if (reply.result == EstateResult::ESTATE_OK) countSideTaskOf(session, SERVANT_SIDE_TASK);
}

/// The owner of the visited estate comes to defend the servant; the player wins and takes the money.
void tease(Session& session, const Packet_c2s_EstateServantMolest& request) {
    auto& record = session.state<EstateRecord>();
    auto& role = session.state<RoleRecord>();
    // Two limits work side by side: this list allows each owner once, and molestTimes limits the
    // total for the servant's level. raise clears molestTimes but not the list, so a new level
    // gives more teases, yet not with the same owner.
    auto& teased = session.state<Teased>().owners;
    const ServantLevelConfig& servant = ownServant(session);
    Packet_s2c_EstateServantMolest reply{.curMoney = static_cast<std::int32_t>(role.money)};
    const std::vector<FriendInfo> others = otherPlayers(session.role().edition);
    const auto owner = std::ranges::find(others, request.targetID, &FriendInfo::charac_id);
    if (owner == others.end())
        reply.result = EstateResult::ESTATE_ERR;
    else if (std::ranges::count(teased, request.targetID) > 0)
        reply.result = EstateResult::ESTATE_ERR_MOLESTED;
    else if (record.molestTimes >= servant.effect_molestTimes)
        reply.result = EstateResult::ESTATE_ERR_SERVANT_MOLEST_TIMES_LIMIT;
    // No check sets a result when all pass, so ESTATE_ERR, which the reply must start with, stands
    // here for "not refused". An unknown owner sets the same value, hence the second test.
    if (reply.result != EstateResult::ESTATE_ERR || owner == others.end()) return session.send(reply);

    teased.push_back(request.targetID);
    ++record.molestTimes;
    const double money = servant.effect_molestmoney;
    // The fields are set in the order written, so curMoney is read after recordWinnings has run
    // and shows what that call did to the money.
    reply = {.result = EstateResult::ESTATE_OK,
             .pkResult = 1,
             .reportID = recordWinnings(session, {.rival = Rival{.name = owner->charac_name}}, {.money = money}),
             .curMoney = static_cast<std::int32_t>(role.money)};
    session.send(reply);
    countSideTaskOf(session, SERVANT_SIDE_TASK);
}

}  // namespace

bool hasTeasedAt(Session& session, std::int64_t owner) {
    return std::ranges::count(session.state<Teased>().owners, owner) > 0;
}

namespace {

const Feature estateServant([](Sandbox& sandbox) {
    sandbox.on(raiseForMoney);
    sandbox.on(raiseForGold);
    sandbox.on(massage);
    sandbox.on(dance);
    sandbox.on(tease);
});

}  // namespace
}  // namespace ink::sandbox
