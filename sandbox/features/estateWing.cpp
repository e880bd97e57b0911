/*
 * Runs the practice of the estate's wings: the client asks for its counts and boxes, practises a
 * level for money, buys a practice for gold and opens reward boxes. WingRecord holds the practices
 * available, the points in the boxes and the opens left, while the cooldown lies in Cooldowns and
 * the crystals in StoneHoard. A practice above level 1 uses up one of its level's count; each
 * practice fills its level's box, and some give one at the next level. openBox spends the points.
 */
#include <array>

#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_estate_wing.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_vip.h"
#include "sandbox/Belongings.h"
#include "sandbox/Discounts.h"
#include "sandbox/Estate.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SuitStones.h"

namespace ink::sandbox {

namespace {

/// The gold activity's usual price, in the gold table.
constexpr int WING_ACTIVITY_PRICE = 3233;
/// Each practice adds to the cooldown; past the limit it locks until it has run below it.
constexpr int PRACTICE_COOLDOWN = 300;
// A practice may start while the time left is at most this. With 3400 left one passes and brings
// it to 3700; the next is refused until 3600 is reached.
constexpr int COOLDOWN_LIMIT = 3600;
/// Every third practice at a level gives one at the next; every fifth gives the larger reward.
constexpr int NEXT_LEVEL_EVERY = 3, LARGER_REWARD_EVERY = 5;
// Multiplied by the level, so a practice at level 3 puts 12 points in its box.
constexpr int HUAHUN_PER_PRACTICE = 4;
constexpr int BOUGHT_LEVEL = 3;
constexpr int ESTATE_CRYSTAL = 1;

/// The role's wing. The veteran's is part-way: practices held above the first level, points in its boxes, and the
/// cooldown running.
struct WingRecord {
    explicit WingRecord(Role& role) {
        for (int level = 1; level <= MAX_WING_LEVEL; ++level) boxes[level - 1].level = level;
        if (!role.isVeteran()) return;
        // These are levels 2, 3 and 4 in that order, as level 1 needs no count.
        times = {1, 0, 2};
        openTimes = 2;
        boxes[0].value = 12;
        boxes[1].value = 8;
        boxes[3].status = 1;
    }

    // Only for levels from 2 up, with level 2 at index 0. Level 1 would give -1, which wraps round
    // to a huge index, so practise tests for it before each call.
    std::int16_t& timesAt(int level) { return times[static_cast<std::size_t>(level - 2)]; }

    std::array<std::int16_t, MAX_SHOW_WING_COUNT> times{};
    std::array<WingBox, MAX_WING_LEVEL> boxes{};
    // Opens left for all the boxes together, not for each one.
    std::int32_t openTimes = 1;
    std::array<int, MAX_WING_LEVEL> practised{};
};

/// The estate crystals of the reward row that a practice names join the role's hoard, as the client books them.
void payCrystals(Session& session, const WingLevelConfig& level, int rewardRow) {
    const WingPracticeReward* reward = level.reward.find(rewardRow);
    if (!reward) return;
    auto& held = session.state<StoneHoard>().crystals[ESTATE_CRYSTAL];
    // Entries are numbered from 1 and the first missing one ends the loop, so a gap in the table
    // would cut the reward short.
    for (int entry = 1; const WingCrystal* crystal = reward->crystal.find(entry); ++entry) held += crystal->value;
}

Countdown& wingCooldown(Session& session) {
    return session.state<Cooldowns>().byId[CD_ESTATE_WING];
}

void tellTimes(Session& session, const Packet_C2S_EstateWingQueryInfo&) {
    session.send(Packet_S2C_EstateWingQueryInfoResult{session.state<WingRecord>().times});
}

void tellBoxes(Session& session, const Packet_C2S_EstateWingQueryBox&) {
    const auto& wing = session.state<WingRecord>();
    session.send(Packet_S2C_EstateWingQueryBox{.result = 1,
                                               .box_open_times = wing.openTimes,
                                               .resource_count = MAX_WING_LEVEL,
                                               .box_open_status = wing.boxes});
}

void practise(Session& session, const Packet_C2S_EstateWingPrac& request) {
    auto& wing = session.state<WingRecord>();
    const int level = request.prac_wing_lvl;
    const WingLevelConfig* config = g_XmlEstate->estateWing.find(level);
    Countdown& cooldown = wingCooldown(session);
    const auto refuse = [&](EstateResult code) { session.send(Packet_S2C_EstateWingPracResult{.result = code}); };
    // Must come before the rest, as the level is the client's and serves as an array index further
    // down.
    if (!config || level < 1 || level > MAX_WING_LEVEL) return refuse(EstateResult::ESTATE_ERR);
    if (session.state<EstateRecord>().servantLvl < config->slaveylevel)
        return refuse(EstateResult::ESTATE_ERR_CANNOT_PRAC);
    if (level > 1 && wing.timesAt(level) <= 0) return refuse(EstateResult::ESTATE_ERR_CANNOT_PRAC);
    // The privilege spares the practice its cooldown altogether.
    const bool withoutCooldown =
        vipPrivilegeAt(session.state<RoleRecord>().vip_level, VipPrivilege::WingWithoutCooldown) > 0;
    // Reads the cooldown afresh at each call: before the practice to refuse it, and after it to
    // tell the client whether the next one is locked.
    const auto isLocked = [&] { return !withoutCooldown && cooldown.left() > COOLDOWN_LIMIT; };
    if (isLocked()) return refuse(EstateResult::ESTATE_ERR_WING_PRAC_CDTIME);
    if (!session.state<RoleRecord>().payMoney(config->practiseCostMoney)) return refuse(EstateResult::ESTATE_ERR_MONEY);

    if (level > 1) wing.timesAt(level) -= 1;
    const int count = ++wing.practised[static_cast<std::size_t>(level - 1)];
    // The count is kept per level: the 15th practice at level 2 gives one at level 3, as 15
    // divides by 3, and takes reward row 2, as it divides by 5. The top level has no next one to
    // give.
    const bool givesNext = count % NEXT_LEVEL_EVERY == 0 && level < MAX_WING_LEVEL;
    if (givesNext) wing.timesAt(level + 1) += 1;
    wing.boxes[static_cast<std::size_t>(level - 1)].value += HUAHUN_PER_PRACTICE * level;
    // The new countdown replaces the old, so the time still left is added in: 500 left becomes
    // 800.
    cooldown = Countdown::startingNow(withoutCooldown ? 0 : cooldown.left() + PRACTICE_COOLDOWN);
    const int rewardRow = count % LARGER_REWARD_EVERY == 0 ? 2 : 1;
    payCrystals(session, *config, rewardRow);
    session.send(Packet_S2C_EstateWingPracResult{.result = EstateResult::ESTATE_OK,
                                                 .wing_lvl = static_cast<std::int8_t>(level),
                                                 .is_next_wing_active = static_cast<std::int8_t>(givesNext ? 1 : 0),
                                                 .cd_id = CD_ESTATE_WING,
                                                 .state = static_cast<std::int8_t>(isLocked() ? 1 : 0),
                                                 .cd_time = cooldown.left(),
                                                 .rwd_id = static_cast<std::int8_t>(rewardRow)});
}

void buyPractice(Session& session, const Packet_C2S_EstateWingActive& request) {
    // Only this level is sold, and the servant must already be good enough to practise it; both
    // are checked before any gold is taken.
    const WingLevelConfig* config = g_XmlEstate->estateWing.find(BOUGHT_LEVEL);
    if (request.active_wing_lvl != BOUGHT_LEVEL || !config ||
        session.state<EstateRecord>().servantLvl < config->slaveylevel) {
        return session.send(Packet_S2C_EstateWingActiveResult{.result = EstateResult::ESTATE_ERR_WING_CANNOT_ACTIVE});
    }
    const double price =
        g_goldconfig.at(WING_ACTIVITY_PRICE) * discountFactorOf(session.role(), DiscountType::EstateWing);
    if (!session.state<RoleRecord>().payGold(price)) {
        return session.send(Packet_S2C_EstateWingActiveResult{.result = EstateResult::ESTATE_ERR_GOLD});
    }
    session.state<WingRecord>().timesAt(BOUGHT_LEVEL) += 1;
    session.send(Packet_S2C_EstateWingActiveResult{.result = EstateResult::ESTATE_OK, .wing_lvl = BOUGHT_LEVEL});
}

void openBox(Session& session, const Packet_C2S_EstateWingOpenBox& request) {
    auto& wing = session.state<WingRecord>();
    const WingLevelConfig* config = g_XmlEstate->estateWing.find(request.level);
    const WingBoxConfig* reward = config ? config->boxreward.find(request.level) : nullptr;
    // Null passes down the chain: no config gives no reward, and no reward gives no box. The
    // single test of box below therefore covers all three and makes it valid to read reward.
    WingBox* box = reward ? &wing.boxes[static_cast<std::size_t>(request.level - 1)] : nullptr;
    if (!box || box->isOpened() || box->value < reward->needcount || wing.openTimes <= 0) {
        return session.send(Packet_S2C_EstateWingOpenBox{.result = EstateResult::ESTATE_ERR, .level = request.level});
    }
    box->status = 1;
    // Only the cost is taken off: a box with 12 points that needs 10 keeps 2.
    box->value -= reward->needcount;
    wing.openTimes -= 1;
    ItemChangeList changes;
    for (const ItemReward& item : reward->obtain) session.state<Inventory>().give(item.id, item.count, changes);
    reportQuietly(session, changes);
    session.send(
        Packet_S2C_EstateWingOpenBox{.result = EstateResult::ESTATE_OK, .reward_id = 1, .level = request.level});
}

const Feature estateWing([](Sandbox& sandbox) {
    sandbox.on(tellTimes);
    sandbox.on(tellBoxes);
    sandbox.on(practise);
    sandbox.on(buyPractice);
    sandbox.on(openBox);
});

}  // namespace

}  // namespace ink::sandbox
