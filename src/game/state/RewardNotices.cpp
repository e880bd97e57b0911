/*
 * Turns reward records into coloured chat lines and hands them to chatMsgNTF. An opened item gives
 * one system line that lists all its gains; lottery and gold egg wins give an all-server line for
 * each prize. The helpers return an empty optional for a prize that the tables cannot name or
 * colour, and listGains and announceWin skip those. CURRENCIES serves both as a lookup by
 * broadcast type and as the order in which amounts are listed.
 */
#include "game/state/RewardNotices.h"

#include "game/formulas/Colors.h"
#include "game/state/ChatBus.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_reel.h"
#include "game/tables/xml_suitStone.h"

namespace ink {
namespace {

/// The quality whose colour goes to rewards that have none.
constexpr int PLAIN_PRIZE_QUALITY = 1;

// The member pointer lets one table row supply both the label and the amount, whichever
// RewardNotice is being read.
struct NoticeCurrency {
    std::string_view labelKey;
    std::int32_t RewardNotice::*amount;
};

/// The position is the type that a broadcast gives the currency.
const List<NoticeCurrency, 0> CURRENCIES{
    {"common.label.money", &RewardNotice::money},
    {"common.label.gold", &RewardNotice::gold},
    {"common.label.antecedent", &RewardNotice::antecedents},
    {"common.label.prestige", &RewardNotice::prestige},
    {"common.label.xiuwei", &RewardNotice::xiuwei},
    {"common.label.exp", &RewardNotice::exp},
};

std::string counted(std::string_view name, int count) {
    return fmt::format("{}*{}", name, count);
}

// A quality without a colour yields nothing, and so drops the prize instead of showing it
// uncoloured.
std::optional<Markup> inQuality(const std::string& text, int quality) {
    const Color* color = ItemColorList.find(quality);
    return color ? std::optional(colored(text, *color)) : std::nullopt;
}

std::optional<Markup> itemPrize(int modelId, int count, int quality) {
    const ItemConfig* item = g_items.find(modelId);
    return item ? inQuality(counted(item->itemName, count), quality) : std::nullopt;
}

Markup listGains(const RewardNotice& gains) {
    Markup list;
    // The gains stand apart in both editions; the text puts its own space, if any, before the first.
    const auto append = [&](const std::optional<Markup>& gain) {
        // Skipped gains return before the separator is added, so they leave no double spaces.
        if (!gain) return;
        if (!list.str().empty()) list += " ";
        list += *gain;
    };
    const auto appendAmount = [&](std::string_view labelKey, int amount) {
        if (amount != 0) append(Markup(counted(commonText(labelKey), amount)));
    };

    for (const NoticeCurrency& currency : CURRENCIES) appendAmount(currency.labelKey, gains.*currency.amount);
    appendAmount("alliance.label.contris", gains.gangContris);
    appendAmount("stone.kufu.score", gains.subSkillScore);
    for (const RewardEquipItem& item : gains.items) append(itemPrize(item.id, item.num, item.quality));
    for (const RewardTypeItem& gain : gains.crystals) {
        if (const auto* crystal = g_suitStone->crystals.find(gain.type)) {
            // These entries are read for type and number only, so the plain quality supplies the
            // colour. Scrolls below take theirs from the table.
            append(inQuality(counted(crystal->name, gain.num), PLAIN_PRIZE_QUALITY));
        }
    }
    for (const RewardTypeItem& gain : gains.skills) {
        if (const ReelStone* scroll = g_reel->items.find(gain.type)) {
            append(inQuality(counted(scroll->name, gain.num), scroll->quality));
        }
    }
    return list;
}

// The line has no sender, but carries the winner's inner force level and round, and links the
// winner's name within the text.
void announceWin(std::string_view textKey, const RewardWinner& winner, const std::optional<Markup>& prize) {
    if (!prize) return;
    chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = winner.innerForceLevel,
                .innerForceRound = winner.innerForceRound,
                .message = markupText(textKey, ChatNameLink(winner.name, winner.innerForceLevel), *prize).str()});
}

}  // namespace

void announceOpenedItem(const RewardEquipItem& opened, const RewardNotice& gains) {
    Markup name;
    if (const ItemConfig* item = g_items.find(opened.id)) {
        // A quality of 0 falls back to the table's. An id that the table lacks leaves the name
        // empty, yet the line with the gains still goes out.
        name = colored(item->itemName, qualityColor(opened.quality != 0 ? opened.quality : item->quality));
    }
    const Markup line = markupText("NOTICE_USE_ITEM", opened.num, name, listGains(gains));
    chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM, .sender_type = ChatSender::Nobody, .message = line.str()});
}

void announceLotteryWin(const RewardWinner& winner, const std::vector<CommonRewardItem>& prizes) {
    for (const CommonRewardItem& prize : prizes) {
        // The type decides how a prize is read: type 1 with a count of 50 is 50 gold and its id is
        // ignored, while a type outside CURRENCIES is an item looked up by id. Either way the
        // prize's own quality picks the colour.
        const NoticeCurrency* currency = CURRENCIES.find(prize.type);
        announceWin("OPEN_SERVER_REWARD_4", winner,
                    currency ? inQuality(counted(commonText(currency->labelKey), prize.count), prize.quality)
                             : itemPrize(prize.id, prize.count, prize.quality));
    }
}

void announceGoldEggWin(const RewardWinner& winner, const RewardNotice& prizes) {
    for (const NoticeCurrency& currency : CURRENCIES) {
        const int amount = prizes.*currency.amount;
        if (amount == 0) continue;
        announceWin("EGG_7", winner, inQuality(counted(commonText(currency.labelKey), amount), PLAIN_PRIZE_QUALITY));
    }
    for (const RewardEquipItem& prize : prizes.items) {
        const ItemConfig* item = g_items.find(prize.id);
        // The quality is checked here because the item link is built without inQuality, which
        // drops uncoloured prizes elsewhere.
        if (!item || !ItemColorList.contains(prize.quality)) continue;
        announceWin("EGG_7", winner,
                    ChatItemLink({.modelId = prize.id, .quality = prize.quality}, counted(item->itemName, prize.num)));
    }
}

}  // namespace ink
