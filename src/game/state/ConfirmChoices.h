/*
 * Defines the choice class and the named objects made from it, one for each confirmation that can
 * be silenced separately. An object stores just its lifetime; whether it is ticked is kept outside
 * it, in a set of object addresses chosen by that lifetime. The address is therefore the whole
 * identity of a choice, and two objects never share an answer. Those made without an argument use
 * the login set, those made with Lifetime::Run the run set.
 */
#pragma once

#include <array>

#include "game/state/Store.h"

namespace ink {

/// The player's answer to the tick box of one confirmation. Every choice starts out asking.
class ConfirmChoice {
public:
    // Being constexpr, it lets the global choices below be initialized at compile time, so they
    // are usable before any start-up code runs, whatever the order of the source files.
    constexpr ConfirmChoice() = default;
    // Explicit, so a bare Lifetime does not silently turn into a new choice with an address of its
    // own.
    constexpr explicit ConfirmChoice(Lifetime lifetime) : lifetime(lifetime) {}
    // A copy would have another address and so would ask again although the original was ticked.
    // Deleting the copy rules out moving too, so choices have to be passed by reference or
    // pointer.
    ConfirmChoice(const ConfirmChoice&) = delete;
    ConfirmChoice& operator=(const ConfirmChoice&) = delete;

    /// False once the player has ticked "don't ask again".
    bool asks() const;
    // The argument is the opposite of the tick box: false records the tick, true removes it.
    void setAsks(bool shouldAsk);

private:
    // Selects the set on each call to asks and setAsks. It is set at construction and no method
    // changes it, so a tick is looked up in the same set that it was put into.
    Lifetime lifetime = Lifetime::Login;
};

// These ask again after each login.
inline ConfirmChoice g_acivateItemIdentify;
// Inline makes this one object across all source files that include the header, hence one address.
// With static instead, each source file would have its own object, and a tick made in one would go
// unseen in another.
inline ConfirmChoice g_addDailyTaskItemIdentify;
inline ConfirmChoice g_addDriftTimesItemIdentify;
inline ConfirmChoice g_addPositionTip;
inline ConfirmChoice g_autoGrowBoxItemIdentify;
inline ConfirmChoice g_avtiveMeridianPoint;
inline ConfirmChoice g_avtiveSuitTip;
inline ConfirmChoice g_bAdvanceLot;
inline ConfirmChoice g_batchBuyBaitTip;
inline ConfirmChoice g_bDig;
inline ConfirmChoice g_bGoldContriTip;
inline ConfirmChoice g_bGoldIdentify;
inline ConfirmChoice g_bItemIdentify;
inline ConfirmChoice g_blacksimithLevelupByGold;
inline ConfirmChoice g_bLuckyLot;
inline ConfirmChoice g_bMarketBuy;
inline ConfirmChoice g_bMoneyContriTip;
inline ConfirmChoice g_bNormalLot;
inline ConfirmChoice g_bRoulette;
inline ConfirmChoice g_bShake;
inline ConfirmChoice g_bShakeStop;
inline ConfirmChoice g_bSlaveryGoldActivity;
inline ConfirmChoice g_buyArenaTimesTip;
inline ConfirmChoice g_buyBaitTip;
inline ConfirmChoice g_buyBossItemIdentify;
inline ConfirmChoice g_buyDiscountItem;
inline ConfirmChoice g_buyTowerAtkTimeTip;
inline ConfirmChoice g_buyWorshipTip;
inline ConfirmChoice g_bWingPractice;
inline ConfirmChoice g_citytaskBuy;
inline ConfirmChoice g_citytaskReset;
inline ConfirmChoice g_citytasQuick;
inline ConfirmChoice g_clearChampionUploadCD;
inline ConfirmChoice g_costScoreTip;
inline ConfirmChoice g_dailyTaskOuyuIdentify;
inline ConfirmChoice g_dailyTaskXiehouIdentify;
inline ConfirmChoice g_enterInstTip;
inline ConfirmChoice g_enterSectsItemIdentify;
inline ConfirmChoice g_estateRewardByGold;
inline ConfirmChoice g_fastFishTip;
inline ConfirmChoice g_fatItemIdentify;
inline ConfirmChoice g_foundryshopLevelupByGold;
inline ConfirmChoice g_fundBuy;
inline ConfirmChoice g_fuqiItemIdentify;
inline ConfirmChoice g_goldEggStart;
inline ConfirmChoice g_goldPractiseTip;
inline ConfirmChoice g_goldXiuBu;
inline ConfirmChoice g_grow2BoxItemIdentify;
inline ConfirmChoice g_grow3BoxItemIdentify;
inline ConfirmChoice g_hangUpCleanCDTip;
inline ConfirmChoice g_inherit_gold;
inline ConfirmChoice g_inherit_normal;
inline ConfirmChoice g_intruderFH;
inline ConfirmChoice g_jiliItemIdentify;
inline ConfirmChoice g_killArenaPKCDTip;
inline ConfirmChoice g_killEstateRewardCD;
inline ConfirmChoice g_killMineReviveCD;
inline ConfirmChoice g_killWorkshopProduceCD;
inline ConfirmChoice g_mainRewardByGold;
inline ConfirmChoice g_mineReEntryCdTip;
inline ConfirmChoice g_normalItemIdentify;
inline ConfirmChoice g_openBoxTip;
inline ConfirmChoice g_openserverRewardTip;
inline ConfirmChoice g_prestigeExchange;
inline ConfirmChoice g_quickOverIdentify;
inline ConfirmChoice g_removeCDItemIdentify;
inline ConfirmChoice g_removeXinfaItemIdentify;
inline ConfirmChoice g_reqplaceEquip_gold;
inline ConfirmChoice g_reqplaceEquipAttr;
inline ConfirmChoice g_resetBoxItemIdentify;
inline ConfirmChoice g_resetMeridian;
inline ConfirmChoice g_resetSectsItemIdentify;
inline ConfirmChoice g_resetTowerEnemyTip;
inline ConfirmChoice g_sell_subskillStone;
inline ConfirmChoice g_stopTowerHangup;
inline ConfirmChoice g_suitInlay_money;
inline ConfirmChoice g_suitRemove_money;
inline ConfirmChoice g_suppressGodWeapon;
inline ConfirmChoice g_towerHangUpCleanCD;
inline ConfirmChoice g_towerHangUpResetCostGold;
inline ConfirmChoice g_upgradeHero_card;
inline ConfirmChoice g_upgradeHero_gold;
inline ConfirmChoice g_upgradEstateByGold;
inline ConfirmChoice g_useHighComposite;
inline ConfirmChoice g_workshopLevelupByGold;
/// One for each good of the seller, from 0.
inline std::array<ConfirmChoice, 10> g_bSellerBuy;

// These keep the player's answer until the app closes.
inline ConfirmChoice g_bTravelDig{Lifetime::Run};
// The braces call the explicit constructor; without them the choice would fall back to the login
// lifetime.
inline ConfirmChoice g_bTravelAddAction{Lifetime::Run};
inline ConfirmChoice g_bRedice{Lifetime::Run};
inline ConfirmChoice g_bRouletteBuy{Lifetime::Run};
inline ConfirmChoice g_invite_hero{Lifetime::Run};
inline ConfirmChoice g_exitSearchInAuto{Lifetime::Run};

}  // namespace ink
