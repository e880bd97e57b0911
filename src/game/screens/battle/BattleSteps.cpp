/*
 * Plays the steps of a fight as a chain of delayed calls. `processHead` takes the next step and
 * hands it to a pet, a god weapon or a fighter, and each of these ends in `nextStepAfter`, which
 * leads back to `processHead`. A fighter's turn runs from `processEffect` through `closeIn` to
 * `strike`, `afterStrike` and `goOnFrom`, the last three once more for each combo skill. Losses
 * and buffs are booked on the field even where nothing can be drawn, so the figures keep up with
 * the report. `attacker` and `target` outlive a step, as a later one may rely on them.
 */
#include "game/screens/battle/BattleSteps.h"

#include "game/screens/battle/BattleAnimations.h"
#include "game/screens/battle/BattleField.h"
#include "game/screens/battle/BattleStage.h"
#include "game/screens/battle/FighterFigure.h"
#include "game/screens/battle/PetFigure.h"
#include "game/screens/battle/SkillEffects.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/Sound.h"

namespace ink {
namespace {

constexpr double OPENING_SECONDS = 0.8;
constexpr double BEAT = 0.1;
/// Between two actions.
constexpr double BREATH = 0.5;
// Also the wait before the blow of a ranged skill that has no trajectory.
constexpr double FLIGHT_SECONDS = 0.2;
constexpr double GOD_WEAPON_SECONDS = 2;
constexpr double NUMBER_GAP = 0.3;

/// A skill that the table lacks is an ordinary close one, without effects or sounds.
const SkillConfig& skillRow(int id) {
    // Static, because the function returns a reference to it.
    static const SkillConfig BARE_HANDS;
    const SkillConfig* row = g_skillconfig.find(id);
    return row ? *row : BARE_HANDS;
}

// Skills of other kinds go through `playUndrawn`, which books their effects without a blow.
bool isPlayable(const SkillConfig& skill) {
    return (skill.type == SkillType::Ordinary || skill.type == SkillType::SpecialMove) &&
           (skill.showType == SkillShowType::Close || skill.showType == SkillShowType::Ranged);
}

/// The main skill in the form of a combo skill.
PKProcessHeadSubSkill blowOf(const PKProcessHead& step, int combo) {
    // Combo skills count from 1, as 0 stands for the main one: combo 2 reads entry 1 of the list.
    // A number past its end throws.
    if (combo > 0) return step.combo_skills.at(combo - 1);
    return {.skill_id = step.skill_id, .isCrit = step.is_crit, .backHurt = step.reaction_value};
}

// `atk_pet` is a mask of pet slots. The first pet on the field whose bit is set acts, and null
// means that none does.
PetFigure* actingPet(const BattleField& field, const PKProcessHead& step) {
    for (const auto& pet : field.pets()) {
        if (step.atk_pet & positionBit(pet->state().slot)) return pet.get();
    }
    return nullptr;
}

// The bits of the god weapons share the `attacker` mask with the fighters' positions. The
// defender's is tested first, so it wins if both are set.
std::optional<BattleSide> actingWeapon(const PKProcessHead& step) {
    for (const BattleSide side : {BattleSide::Defender, BattleSide::Attacker}) {
        if (step.attacker & PKProcessHead::godWeaponBit(side)) return side;
    }
    return {};
}

// Takes null, so callers can pass on a lookup that found nobody. A figure without a model has no
// files to ask for.
void wantPoses(BattleResources& resources, const Combatant* figure, std::initializer_list<const char*> poses) {
    if (!figure || figure->animation(Pose::IDLE).empty()) return;
    resources.wantAnimation(figure->animation(Pose::IDLE));
    for (const char* pose : poses) resources.wantAnimation(figure->animation(pose));
}

}  // namespace

// The shared report must live as long as this node, since `step` points into it. Fetching starts
// before the opening wait, which gives the files of the first step 0.8 seconds to arrive.
BattleSteps::BattleSteps(BattleField& ground, BattleResources& files, std::shared_ptr<const SingleReport> fight,
                         std::function<void()> atEnd)
    : field(ground), resources(files), report(std::move(fight)), onEnd(std::move(atEnd)) {
    fetchAhead();
    nextStepAfter(OPENING_SECONDS);
}

// Each way through a step has to come here exactly once: with no call the fight would stand still,
// with two a second chain would run beside the first.
void BattleSteps::nextStepAfter(double seconds) {
    after(seconds, [this] { processHead(); });
}

void BattleSteps::processHead() {
    // The one place where `stopped` is read. After a stop `onEnd` is not called either.
    if (stopped) return;
    // The step that ends the fight shows nothing.
    if (stepsBegun == report->steps.size() || report->steps[stepsBegun].endsTheFight()) return onEnd();
    // Counted up before `fetchAhead`, which therefore looks at the step after this one: while step
    // 0 plays, it asks for the files of step 1.
    step = &report->steps[stepsBegun++];
    fetchAhead();
    field.refreshRoundNumber(step->round);

    PetFigure* pet = actingPet(field, *step);
    const auto weapon = actingWeapon(*step);
    // A pet named that the field does not hold leaves the turn to the fighter who acted last.
    if (pet || weapon) attacker = target = nullptr;
    // A step that names both a pet and a god weapon is played as the pet's.
    if (pet) return playPet(*pet);
    if (weapon) return playGodWeapon(*weapon);

    aim();
    // `processBuff` comes a beat before `processEffect`, which then asks whether the attacker is
    // alive.
    if (attacker) attacker->processBuff();
    after(BEAT, [this] { processEffect(); });
}

// Of several named positions the last one counts. A named position without a fighter sets null;
// only an empty list keeps the fighter of the step before.
void BattleSteps::aim() {
    if (const auto named = positionsIn(step->attacker); !named.empty()) attacker = field.fighter(named.back());
    if (const auto named = positionsIn(step->target); !named.empty()) target = field.fighter(named.back());
}

/// One step ahead is early enough for a file to arrive, and spares a fight that is skipped most of its downloads.
void BattleSteps::fetchAhead() const {
    if (stepsBegun == report->steps.size() || report->steps[stepsBegun].endsTheFight()) return;
    const PKProcessHead& next = report->steps[stepsBegun];
    const SkillConfig& skill = skillRow(next.skill_id);
    wantSkill(resources, skill);
    for (const auto& combo : next.combo_skills) {
        wantCombo(resources);
        wantSkill(resources, skillRow(combo.skill_id));
    }
    wantPoses(resources, actingPet(field, next), {Pose::RUN, Pose::ATTACK});
    if (const auto side = actingWeapon(next); side && field.weapon(*side)) {
        wantTrick(resources, field.weapon(*side)->row->head, next.skill_id);
    }
    // A fighter who goes on acting without being named had its poses asked for with the step that
    // named it.
    for (const int position : positionsIn(next.attacker)) {
        const FighterFigure* actor = field.fighter(position);
        wantPoses(resources, actor, {Pose::RUN, Pose::ATTACK, Pose::HURT});
        if (actor && skill.type == SkillType::SpecialMove) wantTrick(resources, actor->state().headID, next.skill_id);
    }
    for (const PKEffect& effect : next.effects) {
        for (const auto& [position, loss] : effect.damage.value) {
            wantPoses(resources, field.fighter(position), {Pose::HURT, Pose::FALL});
        }
        for (const int position : positionsIn(effect.damage.dodge_bit)) {
            wantPoses(resources, field.fighter(position), {Pose::RUN});
        }
    }
}

// The losses are booked in the first callback, and the second ends the turn. `attacker` is null
// here, so no absorbed life is credited.
void BattleSteps::playPet(PetFigure& pet) {
    pet.pounce([this] { addSkillEffectValue(0); }, [this] { nextStepAfter(BREATH); });
}

void BattleSteps::playGodWeapon(BattleSide side) {
    if (hasTrajectory(skillOf(0))) playEffectSound(skillOf(0).trajectorysound);
    after(FLIGHT_SECONDS, [this, side] {
        // Without a weapon on the field only the trick is left out; the effects are booked and the
        // chain goes on.
        if (const PlacedWeapon* weapon = field.weapon(side)) {
            showTrick(field, {side, WEAPON_FORMATION_POSITION(side), weapon->row->head, side == BattleSide::Defender},
                      step->skill_id);
        }
        addSkillEffectBuff(0);
        addSkillEffectValue(0);
        nextStepAfter(GOD_WEAPON_SECONDS);
    });
}

// With two combo skills and a death after the first, `firstCombo` is 2 and just the second is
// booked. A value of 3 books nothing and only moves the fight on.
void BattleSteps::playUndrawn(int firstCombo) {
    for (int combo = firstCombo; combo <= std::ssize(step->combo_skills); ++combo) {
        addSkillEffectBuff(combo);
        addSkillEffectValue(combo);
    }
    nextStepAfter(BEAT);
}

void BattleSteps::processEffect() {
    // A step that names no attacker is not stopped by this test, as it may carry on with the
    // fighters of the step before.
    const bool hasNoTarget = step->attacker != 0 && step->target == PKProcessHead::NO_TARGET;
    if (step->skill_id == 0 || hasNoTarget) return nextStepAfter(BEAT);

    const bool canAct = attacker && attacker->isAlive();
    // While charge rounds are left the skill has not gone off, so none of its effects are booked.
    if (step->skill_leave_chargeround > 0) {
        if (canAct) attacker->showCharge(step->skill_leave_chargeround);
        return nextStepAfter(BREATH);
    }
    if (!canAct || !isPlayable(skillOf(0))) return playUndrawn();

    // A special move shows its trick first and closes in when that ends, while an ordinary skill
    // shows its name and closes in at once.
    if (skillOf(0).type == SkillType::SpecialMove) {
        const Trickster trickster{attacker->side(), attacker->position(), attacker->state().headID,
                                  attacker->isMirrored()};
        return showTrick(field, trickster, step->skill_id, [this] { closeIn(); });
    }
    attacker->showSkillName(step->skill_id);
    closeIn();
}

void BattleSteps::closeIn() {
    const SkillConfig& skill = skillOf(0);
    const auto strikeMain = [this] { strike(0); };
    // Without a target the attacker approaches itself, so that `strike` still follows. Past this
    // line the skill is ranged, as `isPlayable` lets no third kind through.
    if (skill.showType == SkillShowType::Close) return attacker->approach(target ? *target : *attacker, strikeMain);

    if (hasTrajectory(skill)) {
        addTrajectory(field, *attacker, target, skill);
        playEffectSound(skill.trajectorysound);
    }
    after(FLIGHT_SECONDS, strikeMain);
}

// Runs once for the main skill and once for each combo skill. The pets of the attacker's side gain
// their action value, and the morale is passed on, with the main skill alone, so a combo does not
// count them again.
void BattleSteps::strike(int combo) {
    for (const auto& pet : field.pets()) {
        if (combo == 0 && pet->side() == attacker->side()) pet->gainActionValue();
    }
    attacker->attack(combo == 0 ? step->need_morale : 0, [this, combo] { afterStrike(combo); });

    const SkillConfig& skill = skillOf(combo);
    playEffectSound(skill.targetsound);
    addDischargeEffect(field, *attacker, skill);
    playEffectSound(skill.dischargesound);

    const PKProcessHeadSubSkill blow = blowOf(*step, combo);
    if (blow.isCrit > 0) {
        attacker->showState(StatePicture::Critical);
        field.shakeWindow();
    }
    // Only the picture is shown here; the damage of the counter-attack follows in `afterStrike`.
    if (blow.backHurt > 0 && target) target->showState(StatePicture::Counter);
    addSkillEffectBuff(combo);
    addSkillEffectValue(combo);
}

void BattleSteps::afterStrike(int combo) {
    // Dead at the end of its own blow, it falls where it stands, and its remaining combo skills are booked unseen. A
    // counter-attack due to it is not taken, as the dead are not hurt: waiting for its reeling, which never comes,
    // would hold up the rest of the fight.
    if (!attacker->isAlive()) {
        attacker->fall();
        // `playUndrawn` adds a beat of its own, so the next step comes 0.4 + 0.1 = 0.5 seconds
        // after the fall, a full breath.
        after(BREATH - BEAT, [this, combo] { playUndrawn(combo + 1); });
        return;
    }
    const int counterDamage = blowOf(*step, combo).backHurt;
    if (counterDamage <= 0) return goOnFrom(combo);
    attacker->takeCounterAttack(counterDamage,
                                [this, combo] { attacker->isAlive() ? goOnFrom(combo) : playUndrawn(combo + 1); });
}

// With two combo skills the calls are `strike(0)`, `strike(1)`, `strike(2)`, and then combo 2
// equals the size of the list and the attacker returns. Whether it has to walk back depends on the
// main skill, the one it closed in for.
void BattleSteps::goOnFrom(int combo) {
    if (combo == std::ssize(step->combo_skills)) {
        return attacker->returnBack(skillOf(0).showType == SkillShowType::Close, [this] { nextStepAfter(BREATH); });
    }
    attacker->standIdle();
    after(BREATH,
          [this, next = combo + 1] { discComboEffect(field, *attacker, next, [this, next] { strike(next); }); });
}

// The blow is a temporary, but the reference stays valid: it leads to the table or to the static
// fallback.
const SkillConfig& BattleSteps::skillOf(int combo) const {
    return skillRow(blowOf(*step, combo).skill_id);
}

void BattleSteps::addSkillEffectBuff(int combo) const {
    for (const PKEffect& effect : step->effectsOf(combo)) {
        // The map serves for its positions alone: each bearer is handed the whole buff with its
        // level.
        for (const auto& [position, values] : effect.buff.effect) {
            if (FighterFigure* bearer = field.fighter(position))
                bearer->receiveBuff(effect.buff, step->buffLevelOf(effect));
        }
    }
}

// The delay grows by effect and not by victim, so all who are hit by one effect show their losses
// together.
void BattleSteps::addSkillEffectValue(int combo) const {
    const SkillConfig& skill = skillOf(combo);
    double numberDelay = 0;
    for (const PKEffect& effect : step->effectsOf(combo)) {
        const PKDamage& damage = effect.damage;
        // Life that the attacker absorbs is booked as a negative loss.
        if (attacker && damage.absorb_value > 0) attacker->showHurt(-damage.absorb_value);
        for (const auto& [position, loss] : damage.value) {
            FighterFigure* victim = field.fighter(position);
            if (!victim) continue;
            victim->gainAnger(damage.morale);
            // `ignoreSelf` spares the attacker the picture of the effect, not the loss.
            if (victim != attacker || !skill.ignoreSelf) addTargetEffect(field, *victim, skill);
            victim->showHurt(loss, numberDelay);
        }
        for (const int position : positionsIn(damage.dodge_bit)) {
            if (FighterFigure* dodger = field.fighter(position)) dodger->dodge();
        }
        numberDelay += NUMBER_GAP;
    }
}

}  // namespace ink
