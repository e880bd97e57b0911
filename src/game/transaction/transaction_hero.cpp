#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroUpgrading.h"
#include "game/state/Recruitment.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Messages.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void transaction_GetAllHeroResult(const Packet_S2C_GetAllHeroResult& roster) {
    allHeros = roster.heroes;
    heroesChanged.emit();
}

void transaction_HeroRecruiteResult(const Packet_S2C_HeroRecruiteResult& reply) {
    if (reply.ret != RecruitResult::Recruited) return;
    recruitHeroResult(reply.hero_id, reply.recruited_time);
}

// The reply names both forms and the price, so one that nobody asked for is booked too, but told only when asked:
// also after the popup has closed, since no wait gives up on it.
void transaction_UpgradeHeroResult(const Packet_S2C_UpgradeHeroResult& reply) {
    const bool asked = takeAskedUpgrade(reply);
    if (reply.result != UpgradeHeroResult::Upgraded) return;
    bookHeroUpgrade(reply);
    if (asked) showTip("tip.upgradeHero.upgradeSuccess");
}

void transaction_UpdateStaminaNtf(const Packet_S2C_UpdateStaminaNtf& notice) {
    g_leadHero.stamina_cur = notice.iCurStamina;
    updateStamina();
}

void transaction_BuyStaminaResult(const Packet_S2C_BuyStaminaResult& reply) {
    g_leadHero.stamina_cur = saturatingAdd(g_leadHero.stamina_cur, reply.stamina);
    g_leadHero.stamina_purchased = saturatingAdd(g_leadHero.stamina_purchased, reply.stamina);
    updateStamina();
    spendGold(reply.gold);
}

void transaction_GetTargetHeroesInfoResult(const Packet_S2C_GetTargetHeroesInfoResult& reply) {
    g_otherHeroInfo = reply.player;
}

void transaction_GetTargetHeroesItemsResult(const Packet_S2C_GetTargetHeroesItemsResult& page) {
    mergePage(g_otherHeroItemsInfo, page.header, page.items);
    if (!page.header.isLast()) return;
    // Without their record the answer names nobody: it answers the oldest look, which opens nothing, so that the
    // player may look again at once instead of waiting out a look that has had its answer.
    if (!g_otherHeroInfo) {
        heroLooks.take();
        return;
    }
    const std::string& name = g_otherHeroInfo->charac_name;
    otherHeroesArrived.emit(heroLooks.takeFirst([&name](const HeroLook& look) { return look.name == name; }));
}

const Handlers handlers{
    transaction_GetAllHeroResult,          transaction_HeroRecruiteResult,
    transaction_UpdateStaminaNtf,          transaction_BuyStaminaResult,
    transaction_GetTargetHeroesInfoResult, transaction_GetTargetHeroesItemsResult,
    transaction_UpgradeHeroResult,         bookTokenExchange,
};

}  // namespace

}  // namespace ink
