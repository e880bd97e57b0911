#include "game/state/RouletteStore.h"

#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/state/Notices.h"
#include "game/state/RewardData.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"

namespace ink {

RouletteRewardText rouletteRewardText(int rewardId) {
    const RouletteReward* reward = g_kRoulette ? g_kRoulette->rewardOf(rewardId) : nullptr;
    if (!reward) return {};
    if (reward->rwd_type == RouletteRewardType::Item) {
        const ItemConfig* item = g_items.find(reward->model_id);
        return {item ? item->itemName : "", item ? item->quality : 0, reward->count};
    }
    // A currency is named as an item is, by its word before an asterisk and the count: "Vàng*30" keeps the capital
    // of the word standing first, where an amount before its unit inside a sentence would read "30 vàng".
    constexpr const char* WORDS[] = {"common.label.money", "common.label.gold", "common.label.xiuwei",
                                     "common.label.antecedent", "common.label.prestige"};
    const auto type = static_cast<std::size_t>(reward->rwd_type);
    if (type >= std::size(WORDS)) return {};
    return {commonText(WORDS[type]), 0, reward->count};
}

const RouletteReward* rouletteSlotReward(int k) {
    if (!g_kRoulette || k < 1 || k > static_cast<int>(g_kRoulette->rwds.size())) return nullptr;
    return &g_kRoulette->rwds[static_cast<std::size_t>(k - 1)];
}

void settleRouletteSpin(bool told) {
    const auto spin = std::exchange(rouletteRun.unsettled, std::nullopt);
    if (!spin || !g_kRoulette) return;
    const RouletteReward* reward = g_kRoulette->rewardOf(spin->rewardId);
    if (!reward) return;
    RewardData gains;
    switch (reward->rwd_type) {
        case RouletteRewardType::Money: gains.money = reward->count; break;
        // A spin paid in gold has taken the gold total from its reply already.
        case RouletteRewardType::Gold:
            if (!spin->paidInGold) gains.gold = reward->count;
            break;
        case RouletteRewardType::Xiuwei: gains.xiuwei = reward->count; break;
        case RouletteRewardType::Antecedents: gains.antecedents = reward->count; break;
        case RouletteRewardType::Prestige: gains.prestige = reward->count; break;
        case RouletteRewardType::Item: {
            // The item itself comes by its own notice.
            const RouletteRewardText text = rouletteRewardText(spin->rewardId);
            if (told) raiseTipText(text.name + "*" + std::to_string(text.count));
            return;
        }
    }
    if (told) return updateRewardData(gains);
    bookRewardData(gains);
}

bool spinRoulette(bool payInGold, Asker asker) {
    if (!roulettePurchases.spin.begin({payInGold, asker})) return false;
    send(Packet_C2S_RouletteLottery{});
    return true;
}

bool buyRouletteCards(int count) {
    if (!roulettePurchases.cards.begin(count)) return false;
    send(Packet_C2S_RouletteBuyCard{count});
    return true;
}

bool buyScoreMallCommodity(int index, Asker asker) {
    if (!roulettePurchases.commodity.begin({index, std::move(asker)})) return false;
    send(Packet_C2S_MallBuyCommodity{.mall_type = SCORE_MALL, .commodity_idx = static_cast<std::int16_t>(index)});
    return true;
}

}  // namespace ink
