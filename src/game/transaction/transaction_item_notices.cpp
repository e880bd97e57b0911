#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "game/state/BagStore.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemTips.h"
#include "game/state/Notices.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_reel.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

constexpr Color LIGHT_YELLOW{255, 255, 153};
constexpr int GOLD_EGGS[]{400831, 400832};

/// By the id that a box's reward gives them.
const List<std::string_view, 0> CURRENCY_KEYS{"common.label.money",    "common.label.gold",   "common.label.antecedent",
                                              "common.label.prestige", "common.label.xiuwei", "common.label.exp"};

void applyCosts(const ItemChangeList& changes) {
    for (const auto& [id, change] : changes.cost_items) updateItemCountByID(id, change);
}

/// The same with no tip of the gains.
void bookCosts(const ItemChangeList& changes) {
    for (const auto& [id, change] : changes.cost_items) bookItemCountByID(id, change);
}

void transaction_BuyEquipResult(const Packet_S2C_BuyEquipResult& reply) {
    if (reply.result != ItemResult::RESULT_OK) return;
    applyCosts(reply.changes);
    for (const NewItemEntry& item : reply.changes.new_items) appendNewItem(item);
}

// An answer to no pick-up tells nothing and books nothing: its changes are counts to add, which a second answer to one
// pick-up would add twice. Once the wait gave up the player has gone on, even in the bag that asked: neither a refusal
// nor the gains are told there, and a bag closed since is told.
void transaction_PickUpEquipResult(const Packet_S2C_PickUpEquipResult& reply) {
    const bool waitedFor = bagRequests.pickUp.isWaiting();
    const std::optional<PackageClaim> claim = bagRequests.pickUp.take();
    if (!claim) return;
    const bool told = waitedFor || !isStillOpen(claim->asker);
    if (reply.res != ItemResult::RESULT_OK) {
        if (told) raiseTipText(commonText("common.label.getFailed"), LIGHT_YELLOW);
        return;
    }
    if (told) {
        applyCosts(reply.changes);
    } else {
        bookCosts(reply.changes);
    }
    for (NewItemEntry item : reply.changes.new_items) {
        item.new_count = checkPickupItemCount(item.new_model_id, item.new_count);
        appendNewItem(item);
    }
}

void transaction_AutoCompositeNtf(const Packet_S2C_AutoCompositeNtf& notice) {
    applyCosts(notice.changes);
    const std::vector<NewItemEntry>& arrivals = notice.changes.new_items;
    for (const NewItemEntry& item : arrivals) {
        appendNewItem(item);
        if (item.expiredDays != 0) raiseTip("tip.enter.tempPackage");
        showAddItemRewardTip(item.new_model_id, item.new_count);
    }
}

// Read and let go: the client keeps nothing of these.
void transaction_GetEquipInfoResult(const Packet_S2C_GetEquipInfoResult&) {}
void transaction_ItemUpdate(const Packet_S2C_ItemUpdate&) {}

void transaction_EquipmentBroadcast(const Packet_S2C_EquipmentBroadcast& notice) {
    const bool composed = notice.bc_type == EquipBroadcastKind::EQUIP_BC_COMPOSITE;
    const LinkedItem item{notice.model_id, notice.quality, notice.item_lvl, NO_STONE, notice.attach_attr};
    const Markup line = joinMarkup({ChatNameLink(notice.charac_name, notice.if_lvl),
                                    markupText(composed ? "equipment.label.boardType1" : "equipment.label.boardType0"),
                                    ChatItemLink(item)});
    // A line of markup as it stands, with no sender: the chat draws its plain words in the channel's colour.
    chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM, .is_html = true, .message = line.str()});
}

/// Empty for what the tables lack.
std::string nameOf(const GoodThing& thing) {
    switch (thing.type) {
        case GoodThing::Kind::Currency:
            if (const std::string_view* key = CURRENCY_KEYS.find(thing.id)) return commonText(*key);
            break;
        case GoodThing::Kind::Item:
            if (const ItemConfig* item = g_items.find(thing.id)) return item->itemName;
            break;
        case GoodThing::Kind::Scroll:
            if (const ReelStone* scroll = g_reel->items.find(thing.id)) return scroll->name;
            break;
    }
    return "";
}

/// In a quality's colour; one the colour list lacks is written as the blank colour text "0xffffff", which the chat
/// draws white.
Markup inQualityColor(const Markup& content, int quality) {
    const Color* color = ItemColorList.find(quality);
    if (color) return colored(content, *color);
    return Markup::trusted(fmt::format("<font color='{}'>{}</font>", colorToHex(Color::WHITE), content.str()));
}

void transaction_BroadcastOpenGoodThing(const Packet_S2C_BroadcastOpenGoodThing& notice) {
    // Chinese sets each reward off with a blank on either side, so that two of them stand two blanks apart. Vietnamese
    // joins them by its own rule: one blank between two, none at the end, and the text puts its own before the first.
    Markup rewards;
    for (const GoodThing& thing : notice.group) {
        const Markup reward =
            "[" + inQualityColor(fmt::format("{}*{}", nameOf(thing), thing.count), thing.quality) + "]";
        if (!writesWordsApart()) {
            rewards += " " + reward + " ";
            continue;
        }
        if (!rewards.str().empty()) rewards += " ";
        rewards += reward;
    }

    const ItemConfig* box = g_items.find(notice.open_item_id);
    const bool isEgg = std::ranges::count(GOLD_EGGS, notice.open_item_id) > 0;
    const Markup line =
        markupText(isEgg ? "EGG_11" : "NOTICE_OPEN_ITEM_REWARD", ChatNameLink(notice.name, notice.player_if_level),
                   box ? inQualityColor(box->itemName, box->quality) : Markup(), rewards);
    chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = notice.player_if_level,
                .innerForceRound = notice.playerInnerForceRound,
                .message = line.str()});
}

const Handlers handlers{
    transaction_BuyEquipResult,     transaction_PickUpEquipResult,      transaction_AutoCompositeNtf,
    transaction_EquipmentBroadcast, transaction_BroadcastOpenGoodThing, transaction_GetEquipInfoResult,
    transaction_ItemUpdate};

}  // namespace

}  // namespace ink
