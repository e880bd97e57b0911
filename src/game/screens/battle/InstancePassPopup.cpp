/*
 * Pays out the money and hero experience of a cleared instance and shows them with the formation
 * and any boxes. The payout happens in `show`, before the popup is built; the constructor only
 * displays, so building the popup directly credits nothing.
 */
#include "game/screens/battle/InstancePassPopup.h"

#include "game/screens/battle/FightResultNode.h"
#include "game/screens/battle/ResultRows.h"
#include "game/state/HeroStore.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

/// Everyone who stands in the formation, the companion too: she never gains experience, so she shows no gain.
std::vector<HeroCell> formationWith(const std::vector<HeroExpGain>& gains) {
    // The cells come from the heroes owned, not from the gains, so a hero without a gain still
    // gets one.
    std::vector<HeroCell> cells;
    for (const OwnedHero& hero : allHeros) {
        if (!hero.isInFormation()) continue;
        HeroCell& cell = cells.emplace_back(HeroCell::owned(hero.id));
        // The lead hero is recognised by name, and no other cell gets an inner-force round here.
        if (cell.name == g_leadHero.rolename) cell.innerForceRound = g_leadHero.inner_force_round;
        cell.exp = expGainOf(gains, hero.id);
    }
    return cells;
}

}  // namespace

Placed<InstancePassPopup>& InstancePassPopup::show(Node& parent, const PassGateReward& reward,
                                                   std::function<void()> callback) {
    creditFightReward(reward.money, reward.hero);
    return parent.add<InstancePassPopup>(reward, std::move(callback));
}

InstancePassPopup::InstancePassPopup(const PassGateReward& reward, std::function<void()> callback)
    : ResultPopup(reward.boxes().empty() ? Frame::Small : Frame::WithItems, "UI/020.png") {
    onClosed = [callback = std::move(callback)] {
        // Dropped before the callback runs, so the callback already finds it empty.
        passGateReward.reset();
        if (callback) callback();
    };
    addMoney(reward.money);
    addGrade(reward.estimate);
    fill<HeroRow>(*upperWell, formationWith(reward.hero), HeroRow::Style{});
    // Without boxes the frame is the small one.
    if (lowerWell) addBoxCaption(fill<ItemRow>(*lowerWell, reward.boxes()));
    addCross();
    addMainButton("battle.label.leaveInstance");
    closeOnAnyTouch();
    slideIn();
}

const UnlistedScreen<InstancePassPopup> unlisted{"ends a fight, in the battle's scene"};

}  // namespace ink
