/*
 * Books what a reply hands the player into g_leadHero, the own gang's record and the heroes'
 * experience. Gains are first turned into totals, so both forms meet in Currency::setTotal, which
 * tips, stores and signals. An amount that is absent leaves its field alone. The update and book
 * functions differ only in whether currency tips are raised.
 */
#include "game/state/RewardData.h"

#include <algorithm>

#include "game/protocol/RewardEntries.h"
#include "game/state/GangStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

template <typename Amount>
struct Currency {
    std::string_view labelKey;
    Amount LeadRole::*field;
    RoleValue shownAs{};

    void gain(std::optional<Amount> amount, bool tells = true) const {
        // Zero and negative gains are dropped here; only setTotal can lower a currency.
        if (!amount || !(*amount > 0)) return;
        if constexpr (std::is_integral_v<Amount>) {
            setTotal(saturatingAdd(g_leadHero.*field, *amount), tells);
        } else {
            setTotal(g_leadHero.*field + *amount, tells);
        }
    }

    void setTotal(std::optional<Amount> total, bool tells = true) const {
        if (!total) return;
        // Taken before the field is overwritten: 100 held and a total of 120 tip 20. Subtracting
        // as double also keeps two far-apart ints from overflowing.
        const double rise = static_cast<double>(*total) - g_leadHero.*field;
        if (tells && rise > 0) raiseGainTip(commonText(labelKey), rise);
        g_leadHero.*field = *total;
        // A lower total is shown too, untipped: the bar would otherwise keep a sum that the player no longer has.
        if (rise != 0) roleValueChanged.emit(shownAs);
    }
};

constexpr Currency<double> GOLD{"common.label.gold", &LeadRole::golds, RoleValue::Gold};
constexpr Currency<double> MONEY{"common.label.money", &LeadRole::money, RoleValue::Money};
constexpr Currency<int> ANTECEDENTS{"common.label.antecedent", &LeadRole::antecedents, RoleValue::Antecedents};
constexpr Currency<int> PRESTIGE{"common.label.prestige", &LeadRole::prestige, RoleValue::Prestige};
constexpr Currency<int> XIUWEI{"common.label.xiuwei", &LeadRole::xiuwei, RoleValue::Xiuwei};

void addGains(const RewardData& gains, bool tells) {
    GOLD.gain(gains.gold, tells);
    MONEY.gain(gains.money, tells);
    ANTECEDENTS.gain(gains.antecedents, tells);
    PRESTIGE.gain(gains.prestige, tells);
    XIUWEI.gain(gains.xiuwei, tells);
    updateHerosExp(gains.hero, HeroExpForm::Gains);

    // An absent optional compares below 0, so the value is read only when there is one. With 95 of
    // 100 held, a gain of 10 ends at 100.
    if (gains.stamina > 0) {
        g_leadHero.stamina_cur =
            std::min(saturatingAdd(g_leadHero.stamina_cur, *gains.stamina), g_leadHero.stamina_max);
        updateStamina();
    }
}

}  // namespace

void updateRewardData(const RewardData& gains) {
    addGains(gains, true);
}

void bookRewardData(const RewardData& gains) {
    addGains(gains, false);
}

// Goes through updateRewardData, so the money is tipped, and a fight that pays 0 changes no money.
void creditFightReward(int money, const std::vector<HeroExpGain>& gains) {
    RewardData reward{.money = money};
    for (const HeroExpGain& gain : gains) reward.hero.push_back({gain.hero_id, gain.exp});
    updateRewardData(reward);
}

namespace {

// The form governs the hero entries alone: the currencies are totals either way, while the
// experience beside them may still be gains. The gang's contribution is set without tip or signal,
// and skipped when there is no own gang.
void setTotals(const RewardData& totals, HeroExpForm form, bool tells) {
    GOLD.setTotal(totals.gold, tells);
    MONEY.setTotal(totals.money, tells);
    ANTECEDENTS.setTotal(totals.antecedents, tells);
    PRESTIGE.setTotal(totals.prestige, tells);
    XIUWEI.setTotal(totals.xiuwei, tells);
    if (GangRecord* gang = ownGang(); gang && totals.gangContri) gang->iContris = *totals.gangContri;
    updateHerosExp(totals.hero, form);
}

}  // namespace

void updateTotalRewardData(const RewardData& totals, HeroExpForm form) {
    setTotals(totals, form, true);
}

void bookTotalRewardData(const RewardData& totals, HeroExpForm form) {
    setTotals(totals, form, false);
}

}  // namespace ink
