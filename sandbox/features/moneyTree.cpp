/*
 * Answers the money tree screen's requests from one MoneyTree state per session. The daily reward
 * needs a recharge and can be taken once until the day renews; the tree ripens on a separate timer
 * that watering shortens and harvesting restarts. Handlers that depend on the day call renewDay
 * first, since the day turns over only when asked.
 */
#include "sandbox/MoneyTree.h"

#include <algorithm>

#include "game/protocol/protocol_s2c_dailyrecharge.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_dailyRecharge.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr double DAY = 24 * 3600;
constexpr auto REFUSED = static_cast<DailyRechargeResult>(1);
constexpr int TOP_LEVEL = 3;
/// What a watering takes off the ripening, as the screen's tip tells.
constexpr double WATERING = 720;
constexpr double RIPENING = 3600;
/// Today's rewards, and the fruit of each level, as ids of the table's rewards.
const std::vector<int> TODAYS_REWARDS{1, 2, 3, 4};
// Indexed by level - 1, so the tree's level must stay within 1 to TOP_LEVEL or at() throws.
const std::array<std::vector<int>, TOP_LEVEL> FRUIT{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}};

// Narrows each id to the packet's 8 bits, which holds for ids up to 127.
std::vector<std::int8_t> asIds(const std::vector<int>& ids) {
    return {ids.begin(), ids.end()};
}

void giveRewards(Session& session, const std::vector<int>& ids) {
    for (const int id : ids) {
        // An id that the table lacks is skipped, and the rest are still given.
        if (const DailyRechargeItem* reward = data_Utils_xmlUtils_getDailyRechargeRewardItemByID(id)) {
            giveItem(session, reward->itemID, reward->count, reward->quality);
        }
    }
}

int secondsUntil(double moment) {
    // A moment already past counts as 0, so a countdown sent is never negative.
    return std::max(0, floorToInt(moment - Clock::seconds()));
}

void queryInfos(Session& session, const Packet_C2S_DailyRechargeQueryInfos&) {
    MoneyTree& tree = session.state<MoneyTree>();
    tree.renewDay();
    session.send(Packet_s2c_DailyRecharge_Infos{.rewardCD = secondsUntil(tree.rewardRenews),
                                                .treeCD = secondsUntil(tree.ripe),
                                                .has_charge = tree.recharged,
                                                .has_reward = tree.rewardTaken,
                                                .treeLvl = static_cast<std::int8_t>(tree.level),
                                                .waterCnt = tree.waterings,
                                                .rewards = asIds(TODAYS_REWARDS),
                                                .tree_rewards = asIds(FRUIT.at(tree.level - 1))});
}

void takeReward(Session& session, const Packet_C2S_DailyRechargeGetReward&) {
    MoneyTree& tree = session.state<MoneyTree>();
    tree.renewDay();
    if (!tree.recharged || tree.rewardTaken) return session.send(Packet_s2c_DailyRecharge_GetReward{REFUSED});
    tree.rewardTaken = true;
    giveRewards(session, TODAYS_REWARDS);
    session.send(Packet_s2c_DailyRecharge_GetReward{});
}

void water(Session& session, const Packet_C2S_DailyRechargeWater&) {
    MoneyTree& tree = session.state<MoneyTree>();
    if (tree.waterings <= 0) return session.send(Packet_s2c_DailyRecharge_Water{REFUSED});
    tree.waterings -= 1;
    // Ripening never moves into the past: with 500 seconds left, a watering of 720 makes the tree
    // ripe now.
    tree.ripe = std::max(tree.ripe - WATERING, static_cast<double>(Clock::seconds()));
    const std::vector<int>& drawable = g_dailyRecharge->displayReward;
    // Draws go through the list in order and start over: with three entries the positions are 0,
    // 1, 2, 0.
    const int drawn = drawable.empty() ? 0 : drawable[tree.drawn++ % drawable.size()];
    giveRewards(session, {drawn});
    session.send(
        Packet_s2c_DailyRecharge_Water{.treeCD = secondsUntil(tree.ripe), .rewardID = static_cast<std::int8_t>(drawn)});
}

void harvest(Session& session, const Packet_C2S_DailyRechargeGetTreeReward&) {
    MoneyTree& tree = session.state<MoneyTree>();
    if (tree.ripe > Clock::seconds()) return session.send(Packet_s2c_DailyRecharge_GetTreeReward{REFUSED});
    // The fruit is given before the level rises, so a level 1 tree yields rewards 1 to 4 and the
    // next harvest 5 to 8.
    giveRewards(session, FRUIT.at(tree.level - 1));
    tree.level = std::min(tree.level + 1, TOP_LEVEL);
    tree.ripe = Clock::seconds() + RIPENING;
    session.send(Packet_s2c_DailyRecharge_GetTreeReward{});
}

const Feature moneyTree([](Sandbox& sandbox) {
    sandbox.on(queryInfos);
    sandbox.on(takeReward);
    sandbox.on(water);
    sandbox.on(harvest);
});

}  // namespace

// The first renewal comes after six hours. A new role's five waterings take off 5 * 720 = 3600
// seconds, the whole ripening.
MoneyTree::MoneyTree(Role& role)
    : rewardRenews(Clock::seconds() + DAY / 4),
      ripe(Clock::seconds() + (role.isVeteran() ? 1200 : RIPENING)),
      recharged(role.isVeteran()),
      level(role.isVeteran() ? 2 : 1),
      waterings(role.isVeteran() ? 3 : 5) {}

void MoneyTree::renewDay() {
    // Steps by whole days, so the hour of renewal stays the same after a long absence: a renewal
    // 50 hours overdue moves three days on, to 22 hours from now.
    while (rewardRenews <= Clock::seconds()) {
        rewardRenews += DAY;
        recharged = rewardTaken = false;
    }
}

}  // namespace ink::sandbox
