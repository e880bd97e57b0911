#pragma once

#include <optional>
#include <vector>

namespace ink {

struct HeroExpGain;

struct RewardHeroExp {
    int hero_id{};
    /// A gain, or the current experience.
    int exp{};
    /// Read only with current values.
    int lvl{};
};

/// What a reply hands the player, as gains or as new totals. Fill it by naming fields: `{.gold = reply.gold}`.
struct RewardData {
    std::optional<double> gold, money;
    std::optional<int> antecedents, prestige, xiuwei;
    /// Read only among gains.
    std::optional<int> stamina;
    /// The own gang's contribution; read only among totals.
    std::optional<int> gangContri;
    std::vector<RewardHeroExp> hero;
};

enum class HeroExpForm { Gains, CurrentValues };

/// Books gains, with a tip for each currency.
void updateRewardData(const RewardData& gains);
/// Books gains with no tip: for an answer that comes once the player gave up waiting for it.
void bookRewardData(const RewardData& gains);
/// Books the money and the experience that a fight's result shows. Items and antecedents come by messages of their own.
void creditFightReward(int money, const std::vector<HeroExpGain>& gains);
/// Books new totals, with a tip for each currency that rose.
void updateTotalRewardData(const RewardData& totals, HeroExpForm form = HeroExpForm::Gains);
/// Books new totals with no tip: for an answer that comes once the player gave up waiting for it.
void bookTotalRewardData(const RewardData& totals, HeroExpForm form = HeroExpForm::Gains);

/// Adds experience to a hero of the roster, and levels it up. The companion gains none.
void updateHeroExp(int heroId, int exp);
/// The same gain for each hero of the formation.
void updateAllHerosAddExp(int exp);
/// After gains, no hero stands above the lead hero's level.
void updateHerosExp(const std::vector<RewardHeroExp>& heroes, HeroExpForm form);

}  // namespace ink
