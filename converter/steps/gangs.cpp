/*
 * Converts the gang and alliance sources. parse_gang_xml reads the rules named in one list, then
 * the two cost lists and the skills; costs pass through readCostList, which holds them to their
 * stated count, and the gang's are then summed. parse_league_xml reads the scenes, the tasks and
 * the seal. The seal's settings go through textRecord and stay text, whereas the money, items and
 * other figures of its rank rewards are read with record.
 */
#include "converter/Source.h"
#include "converter/steps/Records.h"

namespace ink::convert {
namespace {

// Each name is both an element of the config and a key of the output, so a new rule needs only its
// name here. The names are split at blanks, and the blank that ends each line keeps the last name
// from running into the next one.
constexpr std::string_view GANG_RULES =
    "rejoin_cd_time min_create_level nopay_create_level min_create_vip_level join_min_level gang_level_id create_cost "
    "max_contri_record dismiss_max_lvl atk_city_lvl skill_max_level create_alli_level create_alli_cost "
    "contri_money_cost contri_money_cost2 contri_money_times contri_gold_cost contri_money_value contri_gold_value "
    "call_money_value call_gold_value dismiss_member_interval ganger_max_logout_time invist_time";

/// The first id past the three headquarters; only those have guards and envoys.
constexpr int BORDER_LAND = 4;

/// A list that is shorter than it says has ended early at a blank or a doubled comma. Such a source is refused rather
/// than written: a gang's level is found among the sums of every level that the count names, and a missing sum would
/// stop the gang screens. The skills' prices are held to their count alike.
TableValue readCostList(const Element& costs) {
    TableValue list = digitList(costs.content());
    // The check comes before the entry at position 0 is added, because that entry would otherwise
    // count as a cost and hide one missing value. With a count of 3, two costs are refused, while
    // a list longer than its count passes.
    if (std::ssize(list.pairs()) < costs.integer("count")) costs.fail("the list is shorter than its 'count'");
    return list.set(0, 0);
}

TableValue runningSums(const TableValue& list) {
    TableValue sums = TableValue::table();
    double sum = 0;
    for (const auto& [position, value] : list.pairs()) {
        // Costs of 100 and then 250 become sums of 100 and 350 at the same positions; the zero
        // that readCostList adds changes no sum. Every entry has to be a number, as it is
        // dereferenced without a test.
        sum += *value.number();
        sums.set(position, sum);
    }
    return sums;
}

TableValue readEffectsByLevel(const Element& effect) {
    // Position 0 holds 0 for a skill not yet learned, and the values follow from level 1:
    // "5,7.5,10" gives 0, 5, 7.5, 10 at positions 0 to 3.
    TableValue list = TableValue::table().set(0, 0);
    std::int64_t level = 1;
    for (const std::string& run : matchesOf(effect.content(), R"([0-9]+\.*[0-9]*)")) {
        const TableValue value = asNumber(run);
        // The pattern also matches runs such as "1..2". The list ends at the first run that yields
        // no number, since skipping it would move every later value down to the wrong level.
        if (value.isNothing()) break;
        list.set(level++, value);
    }
    return list;
}

TableValue readSkillConditions(const Element& conditions) {
    return listOf(conditions.children("condition"), "iType=type iValue=value");
}

TableValue readGangSkill(const Element& skill) {
    const Element effect = skill.child("effect");
    return skill
        .record(
            "iId=id iType=type sName=name:text sDesc=desc:text iStudyLvl=studylevel sIcon=icon:text "
            "sCreateText=createtext:text iMaxLvl=count infotext:text")
        .set("kCondition", ifPresent(skill, "conditions", readSkillConditions))
        .set("effect_id", effect.integer("id"))
        .set("kEffect", readEffectsByLevel(effect));
}

TableValue readGangSkills(const Element& skills) {
    const TableValue defaults = digitList(skills.text("def_ids"));
    const Elements rows = skills.children("skill");
    // Both counts are taken from the very lists that are stored, so they cannot drift apart from
    // them.
    return TableValue::table()
        .set("kDefSkillsID", defaults)
        .set("iDefSkillsCount", std::ssize(defaults.pairs()))
        .set("kSkillsInfo", listOf(rows, readGangSkill))
        .set("iSkillsCount", std::ssize(rows));
}

TableValue parse_gang_xml(const Element& root) {
    const Element config = root.child("config");
    TableValue gang = TableValue::table().set("gang_info_text", ifPresent(config, "gang_info_text", contentOf));
    for (const std::string& rule : splitAt(GANG_RULES, " ")) {
        // A rule absent from the config is simply left out of the table, with no default and no
        // refusal, unlike the two cost lists below, which are required.
        if (const auto value = config.optionalChild(rule)) gang.set(rule, asNumber(value->content()));
    }

    const Element skillCosts = config.child("skill_levelup_cost");
    const Element levelCosts = config.child("gang_levelup_cost");
    return gang.set("iSkillLvlUpCount", skillCosts.integer("count"))
        .set("kSkillLvlupCost", readCostList(skillCosts))
        .set("iGangLvlUpCount", levelCosts.integer("count"))
        .set("kGangLvlupCost", runningSums(readCostList(levelCosts)))
        .set("skills", readGangSkills(root.child("skills")));
}

/// A scene is read in the order of its file, so one that lacks several parts is refused for the first.
TableValue readAllianceScene(const Element& scene) {
    constexpr std::string_view FIGURE = "id name:text model:text x y";
    TableValue row = scene.record(
        "map_id name:text width height is_alli enabled_pk background:text fx fy ex ey icon:text sound:text mark:text");
    row.set("land_zone", scene.child("land_zone").record("left top right bottom"))
        .set("entries", listOf(scene.child("entries").children(), "x y scene alli_id"));
    // Scenes with ids 1 to 3 get both lists. From id 4 on the keys are missing altogether, and
    // guards or envoys in such a scene's source are not read.
    if (scene.integer("id") < BORDER_LAND) {
        row.set("guards", listOf(scene.child("guards").children(), "id x y name:text model:text refresh_time"));
        row.set("envoys", mapOf(scene.child("envoys").children(), "id", FIGURE));
    }
    row.set("dispatchs", mapOf(scene.child("dispatchs").children(), "id", "id name:text model:text x y r"));
    const Element materials = scene.child("materials");
    return row.set("materials", mapOf(materials.children(), "id", FIGURE))
        .merge(prefixed("materials_", materials.record("value carry_volume rob_cd")));
}

TableValue readAllianceTasks(const Element& tasks) {
    return tasks.record("mission_complete:text mission_delivered:text")
        .set("taskList", mapOf(tasks.children(), "id",
                               "id name:text icon:text count description:text track_txt:text target_type reward"));
}

/// The seal keeps every value as text, numbers too.
TableValue textRecord(const Element& element, std::string_view names) {
    TableValue record = TableValue::table();
    // The names serve as attribute names and as output keys alike, so a setting cannot be renamed
    // on the way.
    for (const std::string& name : splitAt(names, " ")) record.set(name, element.text(name));
    return record;
}

TableValue readSealRank(const Element& rank) {
    const Element reward = rank.child("reward");
    const auto firstItem = [](const Element& items) { return items.child("item").record("id quality count"); };
    // The row comes from the nested reward element; the rank itself is used only as the key in
    // readSealRewards. The items are optional, and only one item is taken from them.
    return reward.record("id money gold prestige").set("item", ifPresent(reward, "items", firstItem));
}

TableValue readSealRewards(const Element& rewards) {
    return textRecord(rewards,
                      "name desc additionTime allianceLeaderAddition killManAddition allianceAddition moneyBase "
                      "killMoneyRate killedMoneyRate sealMoneyRate")
        .set("rewards", mapOf(rewards.children("rewards"), "rank", readSealRank));
}

TableValue readSeal(const Element& seal) {
    const TableValue score =
        textRecord(seal.child("score"),
                   "minVal criticalLv winGreaterThanCriticalLvAddVal winLessThanCriticalLvAddVal attackFailAddVal "
                   "beKilledReduceVal sealAddVal maxReisitCount fightNoResistAddVal");
    return textRecord(seal,
                      "startTime duration earlierNoticeTime sealReadyCd sealMaxReadyCd sealReadyCdAddStep "
                      "sealReadyCdDecStep sealRate gangMaxSealPoint statueMaxSealPoint")
        .set("score", score)
        .set("sealNTF", textRecord(seal.child("sealNTF"), "gangSealPointGood gangSealPointGreater playerScorePerfect"))
        .set("sealRewards", readSealRewards(seal.child("sealRewards")));
}

TableValue parse_league_xml(const Element& root) {
    const Element scenes = root.child("scenes");
    // The scenes element supplies the two exit costs from its own attributes, and they become
    // top-level keys next to "scene", "tasks" and "seal".
    return scenes.record("exit_alli_cost exit_alli_cost_mod")
        .set("scene", mapOf(scenes.children(), "id", readAllianceScene))
        .set("tasks", readAllianceTasks(root.child("tasks")))
        .set("seal", readSeal(root.child("seal")));
}

const Source ALLIANCES{26, "league", "g_leagueConfig", parse_league_xml};
const Source GANGS{33, "gang", "g_gang", parse_gang_xml};

}  // namespace
}  // namespace ink::convert
