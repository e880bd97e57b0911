/*
 * Converts four reward sources: plain rewards by id, login rewards, online and offline reward
 * packs, and the choices for time spent offline. Small row readers build the inner tables, and the
 * parsers combine them into maps where entries are looked up by id and into lists where the order
 * of the source is kept.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue parse_reward_xml(const Element& root) {
    return mapOf(root.children(), "id",
                 "comment:text money antecedent xiuwei exp gold prestige gang_contris is_gang_add");
}

TableValue readLoginReward(const Element& reward) {
    // Serves the daily rewards directly and the login days through readLoginDay, so a column added
    // here shows up in both.
    return reward.record("id money antecedent xiuwei exp gold prestige stamina gangcontris")
        .set("item", listOf(reward.children("item"), "id quality count"));
}

TableValue readLoginDay(const Element& reward) {
    // Login days are stored as a list, so the day travels inside the row, next to the id, instead
    // of being the key.
    return readLoginReward(reward).set("day", reward.integer("day"));
}

TableValue parse_login_reward_xml(const Element& root) {
    return TableValue::table({
        {"daily_rewards", mapOf(root.child("daily_rewards").children("reward"), "id", readLoginReward)},
        {"login_reward", listOf(root.child("login_reward").children("reward"), readLoginDay)},
    });
}

TableValue readChainStep(const Element& level) {
    return level.record("id val").set("reward", listOf(level.children("reward"), "type val count"));
}

TableValue readChain(const Element& chain) {
    // A chain has no columns of its own: its table holds just the steps, keyed by their id.
    return TableValue::table().set("level", mapOf(chain.children("level"), "id", readChainStep));
}

TableValue readFaviconReward(const Element& favicon) {
    // The last column is stored as gangcontris but read from the attribute gangcontrs. Both
    // spellings matter: the left one matches the key used for login rewards, the right one the
    // source.
    return favicon.record("role_level chapter task")
        .set("rewards",
             listOf(favicon.children("rewards"), "money antecedent exp gold prestige stamina gangcontris=gangcontrs"));
}

TableValue parse_rewardpack_xml(const Element& root) {
    return TableValue::table({
        {"onlineReward", listOf(root.children("onlineReward"), readChain)},
        {"offlineReward", listOf(root.children("offlineReward"), readChain)},
        {"favicon_reward", listOf(root.children("favicon_reward"), readFaviconReward)},
    });
}

TableValue readOfflineItems(const Element& reward) {
    // Wraps the items in a table of their own, so a choice's reward is a list of tables that each
    // hold an item list.
    return TableValue::table().set("item", listOf(reward.child("items").children(), "id count"));
}

TableValue readOfflineChoice(const Element& choice) {
    return choice.record("id vipLvl multiple")
        .set("reward", listOf(choice.child("rewards").children(), readOfflineItems));
}

TableValue parse_offlineReward_xml(const Element& root) {
    // The children of the root are all read as choices, while the hour limits are attributes of
    // the root itself.
    return root.record("minOfflineHours maxOfflineHours")
        .set("offlineReward", mapOf(root.children(), "id", readOfflineChoice));
}

const Source REWARD{28, "reward", "g_rewardConfig", parse_reward_xml};
const Source LOGIN_REWARD{47, "login_reward", "g_login_reward", parse_login_reward_xml};
const Source REWARD_PACK{52, "rewardpack", "g_rewardpack", parse_rewardpack_xml};
const Source OFFLINE_REWARD{71, "offlineReward", "g_offlineReward", parse_offlineReward_xml};

}  // namespace
}  // namespace ink::convert
