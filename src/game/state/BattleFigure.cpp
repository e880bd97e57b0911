/*
 * Builds the fighters and pets of a fight from its report and the tables, and applies the report's
 * records to them during playback. The constructor copies the listed values and looks up the
 * looks; after that loseLife, receiveBuff and tickBuffs change the state. tickBuffs books anger
 * itself but only returns the life sums, so its caller has to apply them. The free functions at
 * the end answer which side a role fought on, whether that side won and who speaks for it.
 */
#include "game/state/BattleFigure.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/battle.h"
#include "game/formulas/pets.h"
#include "game/formulas/skills.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_buffs.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_npc.h"
#include "game/tables/xml_pet_suit.h"
#include "game/tables/xml_skillconfig.h"

namespace ink {
namespace {

// An id found in the NPC table is never looked up among the heroes. One that neither table knows
// keeps an empty modelID, for which model() returns an empty path.
void takeLooksFromTables(BattleFigure& figure) {
    if (const NpcConfig* npc = g_npcList.find(figure.id)) {
        figure.name = npc->name;
        figure.quality = npc->quality;
        figure.modelID = battleModelId(npc->modelID);
        figure.headID = std::to_string(npc->headID);
    } else if (const HeroConfig* hero = g_heroes.find(figure.id)) {
        figure.name = hero->name;
        figure.quality = hero->quality;
        figure.modelID = battleModelId(std::to_string(hero->model));
        figure.headID = hero->head;
        figure.godHero = isGodHero(figure.id);
    }
}

std::string describeValue(int slot, int value) {
    // Relies on the order of the slot numbers: life up to BUFF_LIFE_LOST, then anger up to
    // BUFF_ANGER_LOST. A later slot gets no name, just its signed value.
    std::string what;
    if (slot <= BUFF_ANGER_LOST) what = commonText(slot <= BUFF_LIFE_LOST ? "buff.tip.life" : "buff.tip.anger");
    // Vietnamese sets the value apart from its name, as the buff's own lines write it: "Nộ khí +25", but "怒气+25".
    return joinWords({captionBeforeValue(what), fmt::format("{:+}", value)});
}

std::int64_t valueOf(const BuffState& buff, BuffSlot slot) {
    const auto found = buff.values.find(slot);
    return found == buff.values.end() ? 0 : found->second;
}

std::string textAt(const List<std::string>& texts, int stage) {
    const std::string* text = texts.find(stage);
    return text ? *text : "";
}

}  // namespace

BattleFigure::BattleFigure(const SingleReport& report, int position) : index(position) {
    const PKHero& listed = report.pk_hero.at(position);
    id = listed.hero_id;
    level = listed.hero_lvl;
    life = listed.life;
    max_life = listed.max_life;
    anger = listed.init_anger;
    item_hp_restore = listed.item_hp_restore;
    takeLooksFromTables(*this);

    // Must follow takeLooksFromTables: a role's own name and quality replace those that the tables
    // gave.
    const PKRoleinfo* role = report.roleAt(position);
    if (role) {
        name = role->name;
        quality = InnerQuality(role->if_lvl);
        innerForceRound = role->innerForceRound;
    }
    // This hero's model depends on the role's feeling level, or on level 0 without a role. If no
    // look is found, the model from the tables stays.
    if (id != BEAUTY_HERO_ID) return;
    if (const BeautyModel* looks = getBeautyInfoByfeelingLevel(role ? role->feeling_level : 0)) {
        modelID = beautyBattleModelId(looks->modelID);
    }
}

std::string BattleFigure::model() const {
    if (modelID.empty()) return {};
    return innerForceRound > 0 ? fmt::format("NPCModel/{}_{}", modelID, innerForceRound) : "NPCModel/" + modelID;
}

bool BattleFigure::loseLife(std::int64_t loss) {
    if (!isAlive() || loss == 0) return false;
    // The cap matters for healing: at 980 of 1000, a loss of -50 gives 1030, cut to 1000. A loss
    // of 150 at 100 life stops at 0.
    life = std::min(loss < life ? life - loss : 0, max_life);
    return true;
}

void BattleFigure::receiveBuff(const PKBuff& record, int skillLevel) {
    const BuffConfig* row = g_buffsConfig.find(record.id);
    // A clearing buff is not stored itself; it only empties the map.
    if (row && row->clearsAllBuffs()) return buff.clear();

    BuffState state{.count = record.round, .values = record.effect.at(index)};
    if (row) {
        state.icon = row->buffIcon;
        state.name = row->buffName;
        state.info = buffDescriptionLines(*row, skillLevel);
    }
    for (const auto& [slot, value] : state.values) {
        if (value != 0) state.info.push_back(describeValue(slot, value));
    }
    // A buff received again replaces the old one, rounds and values included; they do not add up.
    buff[record.id] = std::move(state);
}

BuffTick BattleFigure::tickBuffs() {
    BuffTick tick;
    for (auto& [id, state] : buff) {
        // A buff that arrives with 0 rounds drops to -1 here and goes on falling, so it never
        // meets the test for 0 below and stays.
        --state.count;
        tick.lifeGained += valueOf(state, BUFF_LIFE_GAINED);
        tick.lifeLost += valueOf(state, BUFF_LIFE_LOST);
        anger += valueOf(state, BUFF_ANGER_GAINED) - valueOf(state, BUFF_ANGER_LOST);
    }
    // Removal comes after the values are booked, so a buff with 1 round left still takes effect in
    // this tick.
    std::erase_if(buff, [](const auto& entry) { return entry.second.count == 0; });
    return tick;
}

std::optional<BattlePet> BattlePet::of(int slot, const PKPet& listed) {
    const CombatPetConfig* row = g_combatPet->petList.find(listed.pet_id);
    const PetSuitConfig* suit = findPetSuit(listed.pet_suit);
    // A suit id of 0 is normal and needs no row; any other id must be found, or there is no pet to
    // show.
    if (!row || (listed.pet_suit != 0 && !suit)) return {};

    const int stage = petStage(listed.pet_level);
    const int* skillId = row->skillList.find(petSkillKey(listed.skill_level));
    const SkillConfig* skill = skillId ? g_skillconfig.find(*skillId) : nullptr;
    const std::string model = suit ? suit->fight_model : textAt(row->models, stage);
    // Without a suit, the model comes from the pet's stage, and a stage with no model in the table
    // yields no pet either.
    if (model.empty()) return {};
    return BattlePet{
        .slot = slot,
        .name = suit ? suit->name : textAt(row->names, stage),
        .model = "NPCModel/" + model,
        .sound = suit ? suit->sound : textAt(row->sounds, stage),
        .skill_name = skill ? skill->name : "",
        .color = colorToccc3Type(suit ? suit->color : textAt(g_combatPet->name_color, stage)).value_or(Color::WHITE),
        .level = listed.pet_level,
        .speed = listed.speed,
        .skill_lvl = listed.skill_level,
        .value = listed.action_val,
        .max_value = row->atkActiveVal};
}

std::optional<BattleSide> sideOfRole(const SingleReport& report, std::string_view roleName) {
    for (const auto& [position, role] : report.main_hero) {
        if (role.name == roleName) return sideOfPosition(position);
    }
    return {};
}

bool isWinFor(const PKResult& result, std::optional<BattleSide> side) {
    // For the defender the result is turned round: attackerWon() false gives true. For the
    // attacker and for no side it is returned as it is.
    return result.attackerWon() != (side == BattleSide::Defender);
}

std::optional<BattleFigure> spokesmanOf(const SingleReport& report, BattleSide side) {
    std::optional<int> chosen;
    for (const auto& [position, hero] : report.pk_hero) {
        if (sideOfPosition(position) != side) continue;
        // A role always takes the place of the one chosen so far, while another fighter does so
        // only if that one is no role either. Visiting fighter, role, fighter thus ends with the
        // role.
        if (!chosen || report.roleAt(position) || !report.roleAt(*chosen)) chosen = position;
    }
    if (!chosen) return {};
    return BattleFigure(report, *chosen);
}

}  // namespace ink
