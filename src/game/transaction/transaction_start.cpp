/*
 * Stores the state that the server sends for titles, hero culture, fashions, god weapons, events
 * and announcements, and turns its broadcasts into chat lines. Most handlers replace a whole store
 * with the packet's content. Titles and fashions come by two messages each: the plain one fills
 * the store without a signal from here, while the changed one fills it and then emits. Broadcasts
 * change no store; they look up or build a text and post it.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/state/ChampionStore.h"
#include "game/state/ChatBus.h"
#include "game/state/EventStore.h"
#include "game/state/FashionStore.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/TitleStore.h"
#include "game/state/TrainingStore.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_champion.h"
#include "game/tables/xml_godWeapon.h"

namespace ink {
namespace {

void transaction_Titles(const Packet_S2C_Titles& reply) {
    g_titleInfo = reply.titles;
}

void transaction_TitlesChanged(const Packet_S2C_TitlesChanged& notice) {
    // The notice carries the full list, not a difference, so titles missing from it are gone
    // afterwards.
    g_titleInfo = notice.titles;
    titlesChanged.emit();
}

void transaction_HeroCulture(const Packet_S2C_HeroCulture& reply) {
    g_HeroCultrue = reply.slots;
}

void transaction_Fashions(const Packet_S2C_Fashions& reply) {
    storeFashions(reply.fashions);
}

void transaction_FashionsChanged(const Packet_S2C_FashionsChanged& notice) {
    storeFashions(notice.fashions);
    fashionsChanged.emit();
}

void transaction_GodWeapons(const Packet_S2C_GodWeapons& reply) {
    godWeaponInfo = reply.state;
}

void transaction_GodWeaponBroadcast(const Packet_S2C_GodWeaponBroadcast& news) {
    const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(news.weapon_id);
    // The line needs the weapon's name from the table, so news of an id that the table lacks is
    // dropped.
    if (!weapon) return;
    chatMsgNTF({.if_lvl = news.if_lvl,
                .innerForceRound = news.innerForceRound,
                .message = markupText("GOD_WEAPON_23", news.name, weapon->name).str()});
}

void transaction_DiscountEvent(const Packet_S2C_DiscountEvent& reply) {
    storeDiscountEvent(reply.event);
}

void transaction_DropActivity(const Packet_S2C_DropActivity& reply) {
    g_activityReward = reply.activity;
}

void transaction_ChampionIsStartServer(const Packet_S2C_ChampionIsStartServer& reply) {
    // The button is marked whatever the result says; only the flag below depends on the
    // championship having started, and no other result resets it here.
    g_btn_action.insert(BTN_CHAMPION);
    if (reply.result == ChampionshipStatus::Started) g_isChampionshipStatrt = true;
}

void transaction_ChampionNotice(const Packet_S2C_ChampionNotice& news) {
    const ChampionNotice* notice = g_championConfig->ntfs.find(news.msgID);
    // A notice that this client's table does not have yet would post the match's name with no news after it.
    if (!notice) return;
    postNotice(ChatChannel::CC_SYSTEM, championNoticeLine(news.matchID, notice->msg));
}

void transaction_ChampionRechargeBroadcast(const Packet_S2C_ChampionRechargeBroadcast& news) {
    // The broadcast describes the item by model, quality and attributes, so the chat link is built
    // from these alone, without an item from the player's own bag.
    const LinkedItem item{.modelId = news.itemID, .quality = news.quality, .attrs = news.attrs};
    postNotice(ChatChannel::CC_SYSTEM,
               markupText("champion.recharge.tip", ChatNameLink(news.name, news.innerForceLevel), ChatItemLink(item)));
}

void transaction_Announcements(const Packet_S2C_Announcements& reply) {
    auto entries = parseAnnouncements(reply.json);
    // A text that cannot be parsed leaves the earlier announcements and the received flag as they
    // were, and signals nothing.
    if (!entries) return;
    g_noticeInfo = std::move(*entries);
    // Set before the signal, so that a listener finds both the entries and the flag in place.
    g_noticesReceived = true;
    noticesArrived.emit();
}

// Nothing else here refers to these functions, so a new handler has to be added to this list to be
// reached.
const Handlers handlers{
    transaction_Titles,
    transaction_TitlesChanged,
    transaction_HeroCulture,
    transaction_Fashions,
    transaction_FashionsChanged,
    transaction_GodWeapons,
    transaction_GodWeaponBroadcast,
    transaction_DiscountEvent,
    transaction_DropActivity,
    transaction_ChampionIsStartServer,
    transaction_ChampionNotice,
    transaction_ChampionRechargeBroadcast,
    transaction_Announcements,
};

}  // namespace
}  // namespace ink
