/*
 * Converts the recharge rewards into a "time" list with one row per step, each holding a
 * threshold, a notice and its gifts.
 */
#include "converter/Source.h"

namespace ink::convert {
namespace {

TableValue readGiftItem(const Element& gift) {
    return gift.record("id itemId count quality type").set("attr", mapOf(gift.children(), "type", "type val"));
}

TableValue readRechargeStep(const Element& step) {
    // "notificatioan" is both the element's name in the source and the key in the output, so its
    // spelling has to stay in step with both.
    TableValue row =
        step.record("above_money").set("notificatioan", step.child("notificatioan").record("content:text"));
    const Element rewards = step.child("rewards");
    const TableValue gifts = mapOf(rewards.children(), "id", readGiftItem);
    // The gifts go one level deeper, to rewards.reward, because the rewards table also holds the
    // two texts.
    return row.set("rewards", rewards.record("recruitTxt:text inPubTxt:text").set("reward", gifts));
}

TableValue parse_firstRecharge_xml(const Element& root) {
    return TableValue::table().set("time", listOf(root.children("time"), readRechargeStep));
}

const Source FIRST_RECHARGE{36, "firstRecharge", "g_firstRecharge", parse_firstRecharge_xml};

}  // namespace
}  // namespace ink::convert
