/*
 * Turns a settled line-up and outcome into a blow-by-blow script. Each side's blows are sized
 * once, then rounds are played on copies of the fighters until one side has nobody standing, so
 * the report's own line-up keeps its starting life. A turn opens a step, picks a target and takes
 * the life as it writes the amount, so later turns see the loss. Nothing is drawn at random: moves
 * come from fixed rotations, and the small spread in damage from the number of steps.
 */
#include "sandbox/FightScript.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/formulas/godWeapons.h"
#include "game/formulas/pets.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_npc.h"
#include "platform/base/Numbers.h"

namespace ink::sandbox {
namespace {

constexpr int PLAIN_SKILL = 600120, HEALING_SKILL = 600008, GUARD_SKILL = 600009, POISON_SKILL = 600010;
constexpr int SWEEPING_TRICK = 600013, CLOSE_TRICK = 600014;
constexpr int COMBO_SKILLS[] = {600372, 600373};
constexpr int GUARD_BUFF = 500251, POISON_BUFF = 500253, MENDING_BUFF = 500254, FURY_BUFF = 500255;
constexpr int CLEANSING_BUFF = 500258;
constexpr int ANGER_PER_HIT = 25, FULL_ANGER = 100, BUFF_ROUNDS = 2;

enum class Move {
    Strike,
    Crit,
    Combo,
    Trick,
    Poison,
    Drain,
    Dodged,
    Countered,
    Heal,
    Guard,
    Cleanse,
    Charge,
    Rest,
    Miss,
    Flourish
};
// The fighters of a side share one rotation, whose counter runs on from round to round. Poison
// stands in this list alone: its later losses bypass the check in `wound` that keeps the last
// winner standing.
constexpr std::array WINNERS_MOVES{Move::Strike, Move::Combo, Move::Trick,  Move::Poison,   Move::Crit,
                                   Move::Heal,   Move::Drain, Move::Charge, Move::Countered};
constexpr std::array LOSERS_MOVES{Move::Strike, Move::Dodged,  Move::Countered, Move::Guard, Move::Crit,
                                  Move::Rest,   Move::Cleanse, Move::Trick,     Move::Miss,  Move::Flourish};

struct Fighter {
    PKHero hero;
    /// What its buff takes at each of its next turns; below 0 it heals.
    int lossPerTurn = 0;
    // How many more turns `lossPerTurn` applies; it sinks below 0 once spent, which counts as
    // none.
    int turnsLeft = 0;
    // Set by a charge, and used up by the next turn that the fighter survives to, which becomes a
    // trick.
    bool charged = false;
};

BattleSide opposite(BattleSide side) {
    return side == BattleSide::Attacker ? BattleSide::Defender : BattleSide::Attacker;
}

// The NPC table is asked first, so its row wins over a hero of the same id. A skill that is no
// number, a hero without one and an unknown id all fall back to the plain skill.
int ownSkill(int fighterId) {
    if (const NpcConfig* npc = g_npcList.find(fighterId)) {
        return static_cast<int>(parseInteger(npc->skill).value_or(PLAIN_SKILL));
    }
    const HeroConfig* hero = g_heroes.find(fighterId);
    return hero && hero->skill_id != 0 ? hero->skill_id : PLAIN_SKILL;
}

class Script {
public:
    Script(SingleReport& fight, int rounds)
        : report(fight), winners(fight.result.attackerWon() ? BattleSide::Attacker : BattleSide::Defender) {
        for (const auto& [position, hero] : report.pk_hero) fighters[position] = {hero};
        const double winning = standing(winners).size(), losing = standing(opposite(winners)).size();
        // The winners' blows over all rounds add up to 1.1 times the losers' lives, the losers' to
        // 0.6 times the winners'. Four winners against two losers over 2 rounds: 1.1 * 2 / (4 * 2)
        // = 0.275 of a life a blow, while the losers' 0.6 * 4 / (2 * 2) = 0.6 is capped at 0.4.
        winnersShare = std::min(1.1, 1.1 * losing / (winning * rounds));
        losersShare = std::min(0.4, 0.6 * winning / (losing * rounds));
    }

    void playRound() {
        ++round;
        // The sides alternate place by place. Turns, pets and weapons each check again whether the
        // fight is over, so a round decided midway adds no further steps.
        for (int place = 1; place <= POSITIONS_PER_SIDE; ++place) {
            takeTurn(place);
            takeTurn(place + POSITIONS_PER_SIDE);
        }
        for (const auto& [slot, pet] : report.pk_pet) pounce(slot, pet);
        // God weapons strike in odd rounds only, the first included.
        if (round % 2 == 0) return;
        for (const auto& [position, role] : report.main_hero) unleash(sideOfPosition(position), role.weapon_id);
    }

    bool isOver() const { return standing(winners).empty() || standing(opposite(winners)).empty(); }

private:
    std::vector<int> standing(BattleSide side) const {
        std::vector<int> positions;
        for (const auto& [position, fighter] : fighters) {
            if (sideOfPosition(position) == side && fighter.hero.life > 0) positions.push_back(position);
        }
        return positions;
    }

    /// The foremost foe in the same row, or else the foremost of all.
    int targetOf(int position) const {
        // Positions with the same remainder by 3 share a row, as 4 and 10 do. Some foe must still
        // stand, or `front` has nothing to give; callers check `isOver` first.
        const auto foes = standing(opposite(sideOfPosition(position)));
        const auto inRow = std::ranges::find(foes, position % 3, [](int foe) { return foe % 3; });
        return inRow != foes.end() ? *inRow : foes.front();
    }

    // A negative loss heals, up to the full life. The fallen stay fallen, and the result is the
    // amount asked for, even where less life was left to take.
    int changeLife(int position, int loss) {
        PKHero& hero = fighters.at(position).hero;
        if (hero.life > 0) hero.life = std::clamp(hero.life - loss, 0, hero.max_life);
        return loss;
    }

    /// Takes a blow's worth of life, and gives the amount. The winners never lose their last fighter.
    int wound(int position, double strength) {
        const PKHero& hero = fighters.at(position).hero;
        const bool winning = sideOfPosition(position) == winners;
        // Runs from 0.9 to 1.1 by the number of steps, the current one included. At step 3, a
        // plain blow of share 0.55 on 1000 life takes 1 + floor(577.5) = 578.
        const double luck = 0.9 + 0.05 * (report.steps.size() % 5);
        const int loss = 1 + floorToInt(hero.max_life * (winning ? losersShare : winnersShare) * strength * luck);
        const bool last = winning && standing(winners).size() == 1;
        return changeLife(position, last ? std::min(loss, hero.life - 1) : loss);
    }

    PKProcessHead& beginStep(std::uint32_t attacker, std::uint32_t target, int skill) {
        return report.steps.emplace_back(PKProcessHead{.attacker = attacker,
                                                       .target = target,
                                                       .round = static_cast<std::uint8_t>(round),
                                                       .skill_id = skill,
                                                       .skill_level = 1 + round});
    }

    // Adds one effect to the step and wounds the targets at once, so code after it can ask who
    // still stands.
    PKEffect& hit(PKProcessHead& step, const std::vector<int>& targets, double strength) {
        PKEffect& effect = step.effects.emplace_back();
        effect.damage.morale = ANGER_PER_HIT;
        for (const int target : targets) effect.damage.value[target] = wound(target, strength);
        return effect;
    }

    // Both shows the buff and makes it work: the effect carries the size without its sign, and
    // `takeTurn` applies the loss. A new one replaces what still ran on that fighter.
    void linger(PKEffect& effect, int buff, int position, int lossPerTurn) {
        const BuffSlot slot = lossPerTurn > 0 ? BUFF_LIFE_LOST : BUFF_LIFE_GAINED;
        effect.buff = {buff, BUFF_ROUNDS, {{position, {{slot, std::abs(lossPerTurn)}}}}};
        fighters.at(position).lossPerTurn = lossPerTurn;
        fighters.at(position).turnsLeft = BUFF_ROUNDS;
    }

    void takeTurn(int position) {
        const auto found = fighters.find(position);
        if (isOver() || found == fighters.end() || found->second.hero.life <= 0) return;
        Fighter& fighter = found->second;
        changeLife(position, -fighter.hero.item_hp_restore);
        // Runs after the item's healing, and may fell the fighter, whose turn then becomes a rest.
        if (fighter.turnsLeft-- > 0) changeLife(position, fighter.lossPerTurn);

        if (fighter.hero.life <= 0) return act(position, Move::Rest);
        if (std::exchange(fighter.charged, false)) return act(position, Move::Trick);
        if (sideOfPosition(position) == winners)
            return act(position, WINNERS_MOVES[winnersTurns++ % WINNERS_MOVES.size()]);
        act(position, LOSERS_MOVES[losersTurns++ % LOSERS_MOVES.size()]);
    }

    void act(int position, Move move) {
        Fighter& fighter = fighters.at(position);
        // Chosen even for moves on oneself, which overwrite it through `onSelf` or in their own
        // case.
        const int target = targetOf(position);
        const std::uint32_t self = positionBit(position);
        PKProcessHead& step = beginStep(self, positionBit(target), ownSkill(fighter.hero.hero_id));
        const auto onSelf = [&](int skill) -> PKEffect& {
            step.target = self;
            step.skill_id = skill;
            return step.effects.emplace_back();
        };
        switch (move) {
            case Move::Strike: hit(step, {target}, 1); break;
            case Move::Crit:
                step.is_crit = 1;
                hit(step, {target}, 1.6).buff = {FURY_BUFF, BUFF_ROUNDS, {{position, {{BUFF_ANGER_GAINED, 25}}}}};
                break;
            case Move::Combo: addCombo(step, target); break;
            case Move::Trick: playTrick(step, position, target); break;
            case Move::Poison:
                step.skill_id = POISON_SKILL;
                // With a winners' share of 0.55 and 1000 life, each of the two turns takes 1 +
                // floor(68.75) = 69.
                linger(hit(step, {target}, 0.6), POISON_BUFF, target, portion(target, winnersShare / 8));
                break;
            case Move::Drain:
                // The healing is a negative loss, so the sign is turned to record a positive
                // amount.
                hit(step, {target}, 1).damage.absorb_value = -changeLife(position, -portion(position, losersShare / 2));
                break;
            case Move::Dodged: step.effects.emplace_back().damage.dodge_bit = positionBit(target); break;
            case Move::Countered:
                hit(step, {target}, 1);
                // Only a target that survived the blow strikes back, at half strength.
                if (fighters.at(target).hero.life > 0) step.reaction_value = wound(position, 0.5);
                break;
            case Move::Heal: {
                PKEffect& effect = onSelf(HEALING_SKILL);
                // Stays negative here, which marks the value as life gained.
                effect.damage.value[position] = changeLife(position, -portion(position, losersShare));
                linger(effect, MENDING_BUFF, position, -portion(position, losersShare / 4));
                break;
            }
            // For show only: `wound` does not look at buffs, so later blows take as much as
            // before.
            case Move::Guard: onSelf(GUARD_SKILL).buff = {GUARD_BUFF, BUFF_ROUNDS + 1, {{position, {}}}}; break;
            case Move::Cleanse:
                onSelf(HEALING_SKILL).buff = {CLEANSING_BUFF, 0, {{position, {}}}};
                // Ends the lingering loss itself; the buff above only shows it.
                fighter.turnsLeft = 0;
                break;
            case Move::Charge:
                step.skill_leave_chargeround = 1;
                fighter.charged = true;
                break;
            case Move::Rest:
                step.target = self;
                step.skill_id = 0;
                break;
            case Move::Flourish: step.target = 0; break;
            case Move::Miss: step.target = PKProcessHead::NO_TARGET; break;
        }
    }

    int portion(int position, double share) const {
        return 1 + floorToInt(fighters.at(position).hero.max_life * share);
    }

    void addCombo(PKProcessHead& step, int target) {
        hit(step, {target}, 0.5);
        for (const int skill : COMBO_SKILLS) {
            if (fighters.at(target).hero.life <= 0) return;
            // The first extra skill finds the list empty; the second is the critical finisher.
            // Each skill is paired with one effect, so both stop together once the target falls,
            // and a full combo has strength 0.5 + 0.4 + 0.7 = 1.6.
            const bool finisher = !step.combo_skills.empty();
            step.combo_skills.push_back({.skill_id = skill, .effect_count = 1, .isCrit = finisher, .level = 1});
            hit(step, {target}, finisher ? 0.7 : 0.4);
        }
    }

    void playTrick(PKProcessHead& step, int position, int target) {
        const auto foes = standing(sideOfPosition(target));
        const bool sweeps = foes.size() > 1;
        step.skill_id = sweeps ? SWEEPING_TRICK : CLOSE_TRICK;
        step.need_morale = static_cast<std::int16_t>(std::min(FULL_ANGER, fighters.at(position).hero.init_anger));
        // Both waves name the foes who stood before the first. Against four foes each wave takes a
        // quarter blow from each; a lone foe takes 0.7 twice.
        for (int wave = 0; wave < 2; ++wave) hit(step, foes, sweeps ? 1.0 / foes.size() : 0.7);
    }

    void pounce(int slot, const PKPet& pet) {
        if (isOver()) return;
        const int target = standing(opposite(sideOfPetSlot(slot))).front();
        // No fighter attacks here; the pet's slot goes into `atk_pet` instead.
        PKProcessHead& step = beginStep(0, positionBit(target), petSkillId(pet.skill_level));
        step.atk_pet = static_cast<std::uint8_t>(positionBit(slot));
        hit(step, {target}, 0.6);
    }

    void unleash(BattleSide side, int weaponId) {
        const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(weaponId);
        if (isOver() || !weapon) return;
        const auto foes = standing(opposite(side));
        const int skill = godWeaponSkills(*weapon, GOD_WEAPON_TOP_LEVEL).current.value_or(PLAIN_SKILL);
        // One plain blow is split evenly among all standing foes, though the step names only the
        // last of them as its target.
        hit(beginStep(PKProcessHead::godWeaponBit(side), positionBit(foes.back()), skill), foes, 1.0 / foes.size());
    }

    SingleReport& report;
    BattleSide winners;
    std::map<int, Fighter> fighters;
    /// The part of its target's life that a plain blow of that side takes.
    double winnersShare = 0, losersShare = 0;
    int round = 0;
    std::size_t winnersTurns = 0, losersTurns = 0;
};

}  // namespace

void scriptSteps(SingleReport& report, int rounds) {
    // At least one round, since the shares divide by the count.
    Script script(report, std::max(1, rounds));
    while (!script.isOver()) script.playRound();
}

}  // namespace ink::sandbox
