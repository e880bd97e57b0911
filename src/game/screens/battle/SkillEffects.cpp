/*
 * Plays the effects of skills, tricks and combos over a fight, and names beforehand the
 * animations, sounds and portraits they use. Longer effects are chains in which the end of one
 * animation starts the next: flight, hit and impact for a trajectory, shine and banner for a
 * trick, flash and strike for a combo. The want functions build the same names as the functions
 * that show the effects, so a change to one side needs the same change on the other.
 */
#include "game/screens/battle/SkillEffects.h"

#include <fmt/format.h>

#include "game/screens/battle/BattleAnimations.h"
#include "game/screens/battle/BattleStage.h"
#include "game/screens/battle/BattleViewer.h"
#include "game/screens/battle/FighterFigure.h"
#include "game/state/BattleSettings.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_skilloffset.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr const char* FLIGHT = "_xc";
constexpr const char* HIT = "_jg";
constexpr const char* IMPACT = "_mz";
constexpr const char* TRICK_SHINE = "Effect/1310038";
constexpr const char* TRICK_STREAKS = "Effect/1310037";
constexpr const char* COMBO_FLASH = "Effect/1320128";
constexpr double SKILL_FRAME_SECONDS = 0.05, BANNER_FRAME_SECONDS = 0.1;

// The table's offsets are halved: an entry of (40, 60) gives (20, 30). A name without an entry is
// not shifted.
Point getSkillOffset(const std::string& name) {
    const SkillOffset* offset = g_skill_offset.find(name);
    return offset ? Point{offset->x, offset->y} * 0.5 : Point{};
}

void addEffect(Node& field, const std::string& name, Point origin, bool mirrored, std::function<void()> done = {}) {
    // `done` is dropped along with the effect, so nothing that the course of the fight depends on
    // may hang on it.
    if (g_isNotShowReportEffect || name.empty()) return;
    const Point offset = getSkillOffset(name);
    Node& effect = addPassingEffect(field, "Skill/" + name, SKILL_FRAME_SECONDS, std::move(done));
    effect.setFlipX(mirrored);
    // Anchor and horizontal offset change sides together, which makes the mirrored effect a true
    // reflection about the origin. With an offset of (20, 30) and an origin of (100, 200), the top
    // left corner lies at (120, 170), or the top right one at (80, 170) when mirrored.
    effect.anchored(mirrored ? Anchor::TopRight : Anchor::TopLeft)
        .at(origin + Point{mirrored ? -offset.x : offset.x, -offset.y})
        .z(Z_SKILL_EFFECT);
}

std::string portrait(const std::string& headID) {
    return fmt::format("TaskHead/{}.png", headID);
}

std::string trickTitle(int skillId) {
    return fmt::format("Trick/{}", skillId);
}

constexpr Size TRICK_BANNER{485, 81.5};

void dressBanner(Node& banner, const Trickster& trickster, int skillId) {
    const bool fromLeft = trickster.side == BattleSide::Attacker;
    addPassingEffect(banner, TRICK_STREAKS, BANNER_FRAME_SECONDS).at(TRICK_BANNER.center());
    // The title's animation sets the banner's life: its end removes the banner together with the
    // streaks and the portrait.
    addPassingEffect(banner, trickTitle(skillId), BANNER_FRAME_SECONDS, [&banner] {
        banner.removeFromParent();
    }).at(TRICK_BANNER.center());
    if (trickster.headID.empty()) return;
    banner.add<DynamicSprite>(portrait(trickster.headID))
        .anchored(fromLeft ? Anchor::BottomLeft : Anchor::BottomRight)
        .at(fromLeft ? 0 : TRICK_BANNER.width, 0)
        .setFlipX(trickster.mirrored);
}

void flyBannerIn(Node& field, const Trickster& trickster, int skillId) {
    constexpr Point PLACE{SCREEN_CENTER.x, SCREEN.height * 0.75};
    // With a facing of 1 the banner starts one screen width to the left of its place, with -1 as
    // far to the right.
    const Point start = PLACE - Point{facing(trickster.side) * SCREEN.width, 0};
    // Over the whole window of the fight, its switch and its rows of members too, yet under a result popup that comes
    // after it; and it does not shake with the field.
    if (auto* viewer = field.findAncestor<BattleViewer>()) {
        auto& banner = viewer->add(TRICK_BANNER).anchored(Anchor::Center);
        banner.at(viewer->toLocal(start)).run(moveTo(0.2, viewer->toLocal(PLACE)));
        return dressBanner(banner, trickster, skillId);
    }
    // A field that is not inside a BattleViewer holds the banner itself, so here the z order has
    // to lift it above the figures.
    auto& banner = field.add(TRICK_BANNER).anchored(Anchor::Center).z(Z_BANNER);
    banner.at(start).run(moveTo(0.2, PLACE));
    dressBanner(banner, trickster, skillId);
}

}  // namespace

void addDischargeEffect(Node& field, const FighterFigure& caster, const SkillConfig& skill) {
    addEffect(field, skill.dischargeeffect, caster.position(), caster.isMirrored());
}

// The effect is flipped the opposite way to the target's figure, unlike the hit and impact of a
// trajectory, which are flipped as the target is.
void addTargetEffect(Node& field, const FighterFigure& target, const SkillConfig& skill) {
    addEffect(field, skill.targeteffect, target.position(), !target.isMirrored());
}

// Both an empty entry and one that reads as 0 mean no flight. addTrajectory does not check this
// itself, so its callers have to ask here first.
bool hasTrajectory(const SkillConfig& skill) {
    return !skill.trajectoryeffect.empty() && parseNumber(skill.trajectoryeffect) != 0.0;
}

void addTrajectory(Node& field, const FighterFigure& caster, FighterFigure* target, const SkillConfig& skill) {
    const std::string& name = skill.trajectoryeffect;
    // The hit lands where the flight was aimed, also when a long flight outlasts its step and the next one aims
    // elsewhere.
    const auto onTarget = [&field, target](const std::string& part, std::function<void()> next) {
        // Without a target the flight still plays, but nothing follows it. The position is read
        // when the part begins, so the figure and the field must still exist then.
        if (target) addEffect(field, part, target->position(), target->isMirrored(), std::move(next));
    };
    const auto impact = [=] { onTarget(name + IMPACT, {}); };
    // The lambdas keep their own copy of the name, so the chain does not depend on `skill` staying
    // alive.
    addEffect(field, name + FLIGHT, caster.position(), caster.isMirrored(), [=] { onTarget(name + HIT, impact); });
}

void showTrick(Node& field, const Trickster& trickster, int skillId, std::function<void()> onBanner) {
    // The trickster is copied, as the shine ends long after this call. `onBanner` runs as soon as
    // the banner sets off, not when it arrives.
    const auto afterShine = [=, &field, onBanner = std::move(onBanner)] {
        flyBannerIn(field, trickster, skillId);
        if (onBanner) onBanner();
    };
    addPassingEffect(field, TRICK_SHINE, BANNER_FRAME_SECONDS, afterShine).at(trickster.position).z(Z_SKILL_EFFECT);
}

void discComboEffect(Node& field, const FighterFigure& attacker, int combo, std::function<void()> strike) {
    constexpr Size BANNER{81.5, 43.5};
    const int corner = attacker.side() == BattleSide::Attacker ? POSITIONS_PER_SIDE : SINGLE_BATTLE_ARRAY_SIZE;
    auto& banner = field.add<DynamicSprite>("UI/450.png").sized(BANNER).z(Z_BANNER);
    banner.at(NPC_FORMATION_POSITION(corner) + Point{0, 70});
    banner.add<DynamicSprite>("UI/451.png").at(58, BANNER.height / 2);
    banner.add<DynamicSprite>(fmt::format("UI/339_0{}.png", combo)).at(34, BANNER.height / 2);

    // `strike` is called untested, so it must not be empty. The flash goes past addEffect on
    // purpose of order: the blow waits for its end and has to come even with skill effects
    // switched off.
    const auto afterFlash = [&banner, strike = std::move(strike)] {
        strike();
        banner.removeFromParent();
    };
    addPassingEffect(field, COMBO_FLASH, BANNER_FRAME_SECONDS, afterFlash)
        .at(attacker.position())
        .z(Z_COMBO_FLASH)
        .setFlipX(attacker.isMirrored());
}

void wantSkill(BattleResources& resources, const SkillConfig& skill) {
    for (const std::string& sound : {skill.dischargesound, skill.trajectorysound, skill.targetsound}) {
        // An entry of "0" stands for no sound, like an empty one. The sounds are asked for before
        // the test of the effects switch, because that switch silences none of them here.
        if (!sound.empty() && sound != "0") resources.wantFile(fmt::format("Sound/{}.mp3", sound));
    }
    if (g_isNotShowReportEffect) return;
    for (const std::string& effect : {skill.dischargeeffect, skill.targeteffect}) {
        if (!effect.empty()) resources.wantAnimation("Skill/" + effect);
    }
    if (!hasTrajectory(skill)) return;
    for (const char* part : {FLIGHT, HIT, IMPACT}) resources.wantAnimation("Skill/" + skill.trajectoryeffect + part);
}

void wantTrick(BattleResources& resources, const std::string& headID, int skillId) {
    // There is no test of g_isNotShowReportEffect, since showTrick plays its animations whatever
    // that setting says.
    resources.wantAnimation(TRICK_SHINE);
    resources.wantAnimation(TRICK_STREAKS);
    resources.wantAnimation(trickTitle(skillId));
    if (!headID.empty()) resources.wantFile(portrait(headID));
}

void wantCombo(BattleResources& resources) {
    resources.wantAnimation(COMBO_FLASH);
}

}  // namespace ink
