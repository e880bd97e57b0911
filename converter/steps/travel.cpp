/*
 * Converts the travel board: the general settings, the grids with their characters and rewards,
 * and the reward lists. Readers nest from board to grid to character to outcome. Two helpers carry
 * the optional parts throughout: ifPresent deals with an element that may be missing, and
 * unlessEmpty with a list that may have no entries. Both are often needed together, because an
 * element can be there and still hold nothing.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

// Every element of this source is optional, and empty lists are not stored.

constexpr std::string_view ITEM = "id count probability";

TableValue readOutcome(const Element& outcome) {
    const TableValue rewards = listOf(outcome.children("reward"), "exp money antecedent probability");
    // An outcome without rewards is still a table, just one without a reward list.
    return TableValue::table().set("reward", unlessEmpty(rewards));
}

TableValue readOutcomes(const Element& rewards) {
    // Success and failure have the same shape and differ only in the element they come from.
    return TableValue::table()
        .set("success", ifPresent(rewards, "success", readOutcome))
        .set("fail", ifPresent(rewards, "fail", readOutcome));
}

TableValue readFormation(const Element& groups) {
    // The lambda leaves the group's id to the map key, so a group's table holds nothing but its
    // position.
    return mapOf(groups.children("group"), "id", [](const Element& group) {
        return TableValue::table().set("pos", ifPresent(group, "pos", "id npc"));
    });
}

TableValue readNpc(const Element& npc) {
    return npc.record("lv name:text y headID modelID scale")
        .set("rewards", ifPresent(npc, "rewards", readOutcomes))
        .set("groups", ifPresent(npc, "groups", readFormation))
        .set("dialog", ifPresent(npc, "dialog", contentOf));
}

TableValue readGrid(const Element& grid) {
    // Passed to ifPresent below as the reader of the npcs element. It covers the second case, an
    // npcs element without any npc.
    const auto npcs = [](const Element& list) { return unlessEmpty(mapOf(list.children("npc"), "id", readNpc)); };
    return grid.record("type battleBgId rewardsId digRewardsId")
        .set("obj", ifPresent(grid, "obj", "name:text resource:text x y innTax"))
        .set("desc", ifPresent(grid, "desc", contentOf))
        .set("npc", ifPresent(grid, "npcs", npcs));
}

TableValue readPassReward(const Element& reward) {
    // The item columns are shared with readGridReward, so a change to ITEM alters the rewards of
    // the board and those of the reward lists alike.
    const auto items = [](const Element& list) { return unlessEmpty(listOf(list.children("item"), ITEM)); };
    return reward.record("money antecedent").set("item", ifPresent(reward, "items", items));
}

TableValue readBoard(const Element& grids) {
    const auto rewards = [](const Element& list) {
        return unlessEmpty(listOf(list.children("reward"), readPassReward));
    };
    // The grids element holds two things: one `rewards` element for the board as a whole and the
    // grid elements themselves.
    return TableValue::table()
        .set("reward", ifPresent(grids, "rewards", rewards))
        .set("grid", unlessEmpty(mapOf(grids.children("grid"), "id", readGrid)));
}

TableValue readGridReward(const Element& reward) {
    // Reaches the items through their parent in one step, where readPassReward uses ifPresent with
    // a reader of its own. The probability is read with an explicit `number` reading here, unlike
    // in readOutcome.
    return reward.record("money antecedent probability:number")
        .set("items", unlessEmpty(listOf(childrenBelow(reward, {"items"}), ITEM)));
}

TableValue readRewardList(const Element& rewards) {
    return rewards.record("rand").set("reward", unlessEmpty(listOf(rewards.children("reward"), readGridReward)));
}

TableValue parse_travel_xml(const Element& root) {
    // The settings are attributes of the root. The reward lists are the one part here not wrapped
    // in a helper for missing or empty content, so their map is set even when the source has none.
    return root
        .record(
            "type background:text sound:text maxActionPoints addActionCost addActionCostStep addActionCostMax "
            "resetActionCost actionPointsAddInterval actionPointsAddPerInterval meditationRewardInterval "
            "maxMeditationTime meditationAtkInterval forceAtkBossCost atkBossCostStep atkBossCostMax innBuyCost "
            "innTime maxInnBuyCost innPayBack maxEventsNum goodsAtkRate goodsAtkMaxCount goodsAtkRewardsRate "
            "innPayBackRate playerAliveTime digCost meditationDoubleCost")
        .set("grids", ifPresent(root, "grids", readBoard))
        .set("rewards", mapOf(root.children("rewards"), "id", readRewardList));
}

const Source TRAVEL{62, "travel", "g_travel", parse_travel_xml};

}  // namespace
}  // namespace ink::convert
