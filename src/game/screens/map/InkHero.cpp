#include "game/screens/map/InkHero.h"

#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_innerforce.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/screens/map/FigureMap.h"
#include "game/state/ChatBus.h"
#include "game/state/FashionStore.h"
#include "game/state/GangStore.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/state/TitleStore.h"

namespace ink {
namespace {

/// Stores a value on the role's figure, if it has one, and shows it.
template <typename Value>
void change(std::int64_t roleId, Value AvatarInfo::*field, const Value& value, void (MapAvatar::*show)()) {
    MapAvatar* avatar = InkHero::find(roleId);
    if (!avatar) return;
    avatar->info.*field = value;
    (avatar->*show)();
}

MapAvatar* findByName(const std::string& name) {
    const FigureMap* map = FigureMap::current();
    if (!map) return nullptr;
    for (const auto& [id, avatar] : map->g_role_list()) {
        if (avatar->info.name == name) return avatar.get();
    }
    return nullptr;
}

void announceRound(const std::string& name, int innerForceRound, int innerForceLevel) {
    // The text counts its placeholders from 1.
    const Markup text =
        markupText("chat.msg.changeRound", "", colored(name, colorByInnerLevel(innerForceLevel)), innerForceRound);
    postPlayerNotice(text, static_cast<std::int16_t>(innerForceLevel), innerForceRound);
}

// The figures follow what the server says of them, on whichever map is shown.
const ReplyListener<Packet_S2C_MapRoleTotemColorResult> totem{[](const Packet_S2C_MapRoleTotemColorResult& reply) {
    InkHero::setTotemColor(reply.charac_id, reply.totem_color);
}};
const ReplyListener<Packet_S2C_ResetPetSuitNtf> pet{[](const Packet_S2C_ResetPetSuitNtf& notice) {
    InkHero::resetPetSuit(notice.role_id, notice.pet_id, notice.pet_lvl);
}};
const ReplyListener<Packet_S2C_DressPetSuitNtf> petSuit{
    [](const Packet_S2C_DressPetSuitNtf& notice) { InkHero::dressPetSuit(notice.role_id, notice.pet_suit_id); }};
void transaction_SuitStoneEffectNtf(const Packet_S2C_SuitStoneEffectNtf& notice) {
    InkHero::setRoleSuitEffect(notice.charac_id, notice.suit_effect);
}
const ReplyListener<Packet_S2C_SuitStoneEffectNtf> suitEffect{transaction_SuitStoneEffectNtf};
[[maybe_unused]] const bool followsOwnLooks = [] {
    titlesChanged.connect(Owner::forever(), [] { InkHero::setHeroTitle(g_leadHero.roleid); });
    fashionsChanged.connect(Owner::forever(), [] { InkHero::setHeroFashion(g_leadHero.roleid); });
    leadGangChanged.connect(Owner::forever(),
                            [](GangTab) { InkHero::resetGang(g_leadHero.roleid, g_leadHero.gang_flag); });
    return true;
}();
void transaction_BroadcastPlayerChangeRound(const Packet_S2C_BroadcastPlayerChangeRound& news) {
    InkHero::setPlayerChangeRound(news.name, news.innerForceRound, news.innerForceLevel);
}
const ReplyListener<Packet_S2C_BroadcastPlayerChangeRound> newRound{transaction_BroadcastPlayerChangeRound};
const ReplyListener<Packet_S2C_UsePetItemResult> newPet{[](const Packet_S2C_UsePetItemResult& reply) {
    if (reply.result == ItemResult::RESULT_OK) {
        InkHero::resetPetSuit(g_leadHero.roleid, g_leadHero.pet_id, g_leadHero.pet_lvl);
    }
}};

}  // namespace

MapAvatar* InkHero::find(std::int64_t roleId) {
    const FigureMap* map = FigureMap::current();
    return map ? map->findAvatar(roleId) : nullptr;
}

void InkHero::resetPetSuit(std::int64_t roleId, int petId, int petLevel) {
    MapAvatar* avatar = find(roleId);
    if (!avatar) return;
    avatar->info.pet_id = petId;
    avatar->info.pet_lvl = petLevel;
    if (avatar->info.isOwn()) {
        g_leadHero.pet_id = petId;
        g_leadHero.pet_lvl = petLevel;
    }
    dressPetSuit(roleId, 0);
}

void InkHero::dressPetSuit(std::int64_t roleId, int petSuitId) {
    if (roleId == g_leadHero.roleid && find(roleId)) g_leadHero.pet_suit_id = petSuitId;
    change(roleId, &AvatarInfo::pet_suit_id, petSuitId, &MapAvatar::showPet);
}

void InkHero::setTotemColor(std::int64_t roleId, int totemColor) {
    MapAvatar* avatar = find(roleId);
    const Color* color = GangColorList.find(totemColor);
    if (avatar && color) avatar->setTotemColor(*color);
}

void InkHero::resetAlliance(std::int64_t roleId, int alliID) {
    change(roleId, &AvatarInfo::alliID, alliID, &MapAvatar::showName);
}

void InkHero::resetGang(std::int64_t roleId, const std::string& gangName) {
    change(roleId, &AvatarInfo::gangName, gangName, &MapAvatar::showName);
}

void InkHero::setRoleNameByIfLvl(std::int64_t roleId, int innerForceLevel) {
    change(roleId, &AvatarInfo::innerLvl, innerForceLevel, &MapAvatar::showName);
}

void InkHero::setRoleSuitEffect(std::int64_t roleId, int suitEffectId) {
    change(roleId, &AvatarInfo::suit_effect, suitEffectId, &MapAvatar::showSuitEffect);
}

void InkHero::setHeroTitle(std::int64_t roleId) {
    if (MapAvatar* avatar = find(roleId)) avatar->showTitles();
}

void InkHero::setHeroFashion(std::int64_t roleId, int fashionId) {
    change(roleId, &AvatarInfo::fashion_id, fashionId, &MapAvatar::showFashion);
}

void InkHero::setPlayerChangeRound(const std::string& name, int innerForceRound, int innerForceLevel) {
    announceRound(name, innerForceRound, innerForceLevel);
    MapAvatar* avatar = findByName(name);
    if (!avatar) return;
    avatar->info.innerLvl = innerForceLevel;
    avatar->info.innerForceRound = innerForceRound;
    avatar->showName();
    avatar->showFashion();
}

void InkHero::showOrHideOtherPlayers() {
    const FigureMap* map = FigureMap::current();
    if (!map) return;
    for (const auto& [id, avatar] : map->g_role_list())
        avatar->setVisible(avatar->info.isOwn() || !g_hiddenOtherPlayers);
}

}  // namespace ink
