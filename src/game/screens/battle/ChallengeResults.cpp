/*
 * Builds the popups that close a team fight: a won instance, a won grave fight and a loss. Each
 * constructor sets what happens on closing, then fills the popup from the top down and adds its
 * buttons. The rewards come from state kept outside the popups, which closing an instance or a
 * loss also clears. The closing handlers keep their own copy of `controls.close`, as `controls` is
 * only a reference for the time of construction.
 */
#include "game/screens/battle/ChallengeResults.h"

#include "game/formulas/HeroKinds.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/battle/ReportFetch.h"
#include "game/screens/battle/ResultRows.h"
#include "game/screens/battle/RewardBoxRow.h"
#include "game/state/GraveStore.h"
#include "game/state/HeroStore.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/ResourceReward.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double NAME_SIZE = 11;

// Gains of heroes whom the player does not own are dropped.
std::vector<HeroCell> ownedHeroesAmong(const std::vector<HeroExpGain>& gains) {
    std::vector<HeroCell> cells;
    for (const HeroExpGain& gain : gains) {
        if (findOwnedHero(gain.hero_id)) cells.emplace_back(HeroCell::owned(gain.hero_id)).exp = gain.exp;
    }
    return cells;
}

// Shows the attackers of the team's first fight, so `fights` must not be empty. The hero of the
// first listed member carries that member's name in red, the others get no name here.
std::vector<HeroCell> firstAttackers(const TeamFight& team) {
    const auto& members = team.report.atkPKMemberInfo;
    std::vector<HeroCell> cells;
    for (const auto& [position, fighter] : team.fights.front()->pk_hero) {
        if (sideOfPosition(position) != BattleSide::Attacker || !g_heroes.contains(fighter.hero_id)) continue;
        HeroCell& cell = cells.emplace_back(HeroCell::owned(fighter.hero_id));
        cell.godHero = isGodHero(fighter.hero_id);
        if (members.empty() || members.front().hero_id != fighter.hero_id) continue;
        cell.name = members.front().name;
        cell.color = Color::RED;
    }
    return cells;
}

// Quality is narrowed to 8 bits and count to a signed 16, so a count comes through unchanged up to
// 32767.
std::vector<WonItem> itemsOf(const ResourceReward& prize) {
    std::vector<WonItem> items;
    items.reserve(prize.item.size());
    for (const ItemReward& item : prize.item) {
        items.push_back({item.id, static_cast<std::uint8_t>(item.quality), static_cast<std::int16_t>(item.count)});
    }
    return items;
}

}  // namespace

TeamInstanceWonPopup::TeamInstanceWonPopup(const PassGateReward& reward, int estimate, const ResultControls& controls)
    : ResultPopup(reward.boxes().empty() ? Frame::Small : Frame::WithItems, "UI/020.png") {
    setTag(FIGHT_RESULT_LAYER_TAG);
    // `close` goes last: it may free the viewer and this popup with it, and the reward is to be
    // gone before the caller goes on.
    onClosed = [close = controls.close] {
        send(Packet_C2S_LeaveRewardGUINtf{});
        passGateReward.reset();
        close();
    };
    addMoney(reward.money);
    addGrade(estimate);
    fill<HeroRow>(*upperWell, ownedHeroesAmong(reward.hero), HeroRow::Style{.fontSize = NAME_SIZE, .plusSign = false});
    skipPlace();
    // Made before the row of boxes, which needs the button in order to guard it.
    Button& leave = addMainButton("battle.label.leaveInstance");
    if (lowerWell) fill<RewardBoxRow>(*lowerWell, reward.id, reward.boxes()).guardExit(leave);
    addReplayButton(controls.replay);
    slideIn();
}

// The prize is looked up here and again in the body, as the frame is chosen before any local
// exists.
GraveWonPopup::GraveWonPopup(const TeamFight& team, const ResultControls& controls)
    : ResultPopup(graveFightReward() ? Frame::WithItems : Frame::Small, "UI/020.png") {
    setTag(FIGHT_RESULT_LAYER_TAG);
    // The signal goes out after `close`, so its listeners run once the viewer has been taken down.
    onClosed = [close = controls.close] {
        close();
        graveResultClosed.emit();
    };
    const ResourceReward* prize = graveFightReward();
    // Part coins are cut off: 12.7 shows as 12.
    addMoney(prize ? floorToInt(prize->money) : 0);
    // The grave's prize pays antecedents too, which no other line of the popup tells: listed beside the money, they
    // account for what the status bar gains.
    if (prize) addAntecedent(prize->antecedent);
    addGrade(team.report.result.estimate);
    fill<HeroRow>(*upperWell, firstAttackers(team), HeroRow::Style{.spacing = 100, .fontSize = NAME_SIZE});
    // `lowerWell` needs no test, since a prize is what chose the frame that has it.
    if (prize) fill<ItemRow>(*lowerWell, itemsOf(*prize));
    skipPlace();
    addMainButton("battle.label.leaveInstance");
    addReplayButton(controls.replay);
    slideIn();
}

ChallengeLostPopup::ChallengeLostPopup(int estimate, const ResultControls& controls) : LossPopup(estimate) {
    setTag(FIGHT_RESULT_LAYER_TAG);
    // The grave fight is forgotten before `close`, whose callback may already start something new.
    onClosed = [close = controls.close] {
        forgetGraveFight();
        close();
    };
    addAdvice();
    addMainButton("common.label.conform");
    addReplayButton(controls.replay);
}

const UnlistedScreen<ChallengeLostPopup> unlistedChallengeLostPopup{"ends a fight, in the battle's scene"};
const UnlistedScreen<GraveWonPopup> unlistedGraveWonPopup{"ends a fight, in the battle's scene"};
const UnlistedScreen<TeamInstanceWonPopup> unlistedTeamInstanceWonPopup{"ends a fight, in the battle's scene"};

}  // namespace ink
