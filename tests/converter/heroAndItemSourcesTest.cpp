/*
 * Feeds small XML sources for heroes, items, pets, skills and similar data through the converter
 * and compares the resulting tables with expected ones. `converted` returns one table for a
 * source, while `moduleOf` gives access to the further tables of the same module. A source that
 * another one reads has to be put in place with `write` before the conversion starts. The checks
 * pin down which element or attribute becomes the key, which duplicate wins, what stays text, and
 * whether a missing part gives a default, no key or an error.
 */
#include "tests/converter/SourceTest.h"

namespace ink::test {
namespace {

using HeroAndItemSources = SourceTest;

// Shared by two tests. Hero 1 has an empty cost and neither condition nor upgrade, hero 2 has them
// filled in, so both shapes pass through one conversion.
constexpr std::string_view HEROES = R"(
    <hero id="1" model="1030180" knowing="7"><skills><skill id="9"/></skills><cost/></hero>
    <hero id="2" model="1020002"><skills><skill/></skills><cost><item id="4" count="5"/></cost>
        <condition><c id="1" name="q" chapter="2" task="6" value="8"/><c id="2" name="x"/></condition>
        <upgrade><heroes><hero id="1" item="3" count="4" prestige="5"/></heroes></upgrade>
    </hero>)";

TEST_F(HeroAndItemSources, HeroesAndTheirUpgrades) {
    const TableValue heroes = converted("heroes", HEROES);
    // The model number is not copied blindly: 1030180 becomes 1020180, while 1020002 on the next
    // line stays as it is.
    EXPECT_EQ(heroes[1]["model"], 1020180);
    EXPECT_EQ(heroes[2]["model"], 1020002);
    EXPECT_EQ(heroes[1]["skill_id"], 9);
    // An empty `<cost/>` still yields an item table, and a hero without an upgrade element still
    // gets an empty `upgrade`.
    EXPECT_EQ(heroes[1]["cost"]["item"], table("{}"));
    EXPECT_EQ(heroes[1]["upgrade"], table("{}"));
    // The condition with id 1 loses its `value`, and the one with id 2 loses even its name. The
    // second still leaves an empty entry, so positions in the list match the source.
    EXPECT_EQ(heroes[2]["condition"], table(R"({ { name = "q", chapter = 2, task = 6 }, {} })"));
    EXPECT_EQ(moduleOf("heroes", HEROES).at(1).table, table("{ 0, 1 }"));
}

TEST_F(HeroAndItemSources, RoleTypesCopyTheirHeroesAndSurviveAStrayElement) {
    // The role types take values from the heroes source, so it must be written before heroRun is
    // converted.
    write("heroes", HEROES);
    const TableValue columns = converted("heroRun", R"(<note/><hero id="1" run="55"/>)");
    // The table is stored by column: each of the two columns checked below is a list with one
    // entry for the one hero. The stray `<note/>` takes no place in them.
    EXPECT_EQ(columns.pairs().size(), 20U);
    EXPECT_EQ(columns["cRunActionName"], table(R"({ "55" })"));
    // The heroRun element has no such value; the 7 is the `knowing` attribute of hero 1 in HEROES.
    EXPECT_EQ(columns["iCritRate"], table("{ 7 }"));
    // Hero 3 is not in HEROES, so there is nothing to copy from and the conversion fails instead
    // of giving a row of defaults.
    EXPECT_THROW(converted("heroRun", R"(<hero id="3"/>)"), TableError);
}

TEST_F(HeroAndItemSources, AnItemsKindChoosesItsFields) {
    const TableValue items = converted("items", R"(
        <i id="1" itemType="0" mindefper="0.07" maxdefper="0.07" sell_score="3"/>
        <i id="2" itemType="21" equipType="1"><a id="5" count="2" quality="3"/><b id="6"/></i>)");
    // The same source text, 0.07, has two outcomes: `mindefper` is read as a whole number and
    // drops to 0, while `maxdefper` is kept as text.
    EXPECT_EQ(items[1]["mindefper"], 0);
    EXPECT_EQ(items[1]["maxdefper"], "0.07");
    // An attribute that does not belong to the item's kind is left out altogether, not set to 0.
    // The same goes for `equipType` on kind 21.
    EXPECT_TRUE(items[1]["sell_score"].isNothing());
    EXPECT_TRUE(items[2]["equipType"].isNothing());
    // Rewards are numbered from 0 in source order whatever the element is called. This kind keeps
    // just id and count, so the quality of 3 is dropped and the missing count becomes 0.
    EXPECT_EQ(items[2]["obtain"], table("{ [0] = { id = 5, count = 2 }, [1] = { id = 6, count = 0 } }"));
}

TEST_F(HeroAndItemSources, ListsOfRewardsTakeEveryChildAndUnlistedKindsOnlyTheCommonValues) {
    const TableValue items = converted("items", R"(
        <i id="6" itemType="6" obtainCount="2" description="a&#10;b&#13;c"><a id="1"/><b id="2" prob="5"/><a/></i>
        <i id="24" itemType="24" equipType="3" countlimit="4" itemName="n"/>
        <i id="28" itemType="28" countlimit="4"/>)");
    EXPECT_EQ(items[6]["obtainCount"], 2);
    // The breaks are written as character references because an XML parser turns a literal line
    // break inside an attribute into a blank. Decoded, they are a line feed and a carriage return,
    // and both are removed.
    EXPECT_EQ(items[6]["description"], "abc");
    // The last child has no attributes and still counts as a reward, so the keys are 0, 1 and 2,
    // and 3 is free.
    EXPECT_EQ(items[6]["obtain"].pairs().size(), 3U);
    EXPECT_EQ(items[6]["obtain"][1], table("{ type = 0, size = 0, id = 2, prob = 5, count = 0, quality = 0, "
                                           "needbroadcast = 0 }"));
    EXPECT_TRUE(items[6]["obtain"][3].isNothing());
    // The total guards the set of fields for this kind: one added or lost changes 17 even if no
    // other check names it.
    EXPECT_EQ(items[24].pairs().size(), 17U);
    EXPECT_EQ(items[24]["itemName"], "n");
    EXPECT_EQ(items[28]["countlimit"], 4);
}

TEST_F(HeroAndItemSources, InnerForceRoundsCountFromZeroAndVipLevelsGoByTheirNumber) {
    const TableValue force = converted("innerforce", R"(
        <practices><p type="1" cost="5"/><p type="1" cost="7"/></practices>
        <innerForce><round showLevel="2"><l lvl="3" atk="4"/></round><note/><round changeLevel="9"/></innerForce>
        <wash><w id="2" needrolelvl="30"><attries><a id="1" percent="5" value="6"/></attries></w></wash>)");
    // Both practices have type 1, which is the key, so the later cost of 7 replaces 5.
    EXPECT_EQ(force["practice"][1]["cost"], 7);
    EXPECT_EQ(force["round"][0]["showLevel"], 2);
    EXPECT_EQ(force["round"][0]["force"][3]["atk"], 4);
    // The `<note/>` between the rounds uses up no number, so the second round is 1, not 2. Its
    // missing level list becomes an empty `force`.
    EXPECT_EQ(force["round"][1], table("{ showLevel = 0, changeLevel = 9, force = {} }"));
    EXPECT_TRUE(force["round"][2].isNothing());
    EXPECT_EQ(force["wash"][2]["attries"], table("{ [1] = { percent = 5, value = 6 } }"));

    // A level without a value goes to key 0, although it comes second in the source. The entries
    // in `Item` are keyed by their type, here 2.
    EXPECT_EQ(converted("vip", R"(<v value="3" pay="60"><p type="2" name="n" value="5" comment="c"/></v><v/>)"),
              table(R"({ [0] = { pay = 0, Item = {} },
                         [3] = { pay = 60, Item = { [2] = { name = "n", value = 5, comment = "c" } } } })"));
}

TEST_F(HeroAndItemSources, MeridianListsStayTextAndOnlyLevelAndItemConditionsCount) {
    const TableValue meridians = converted("meridian",
                                           "<meridians resetRatio='3'><m id='2' name='M' img='i' "
                                           "endPoint='4'><funcopen><c type='1' level='20'/><c type='3' "
                                           "level='9'/><c type='1' level='30'/></funcopen>"
                                           "<throughEffects><throughEffect id='5' name='E' value='6'/>"
                                           "</throughEffects><points><p id='4' name='P' pre='3,4'>"
                                           "<costs>\n\t\t500,650\n\t</costs><effects><effect id='7' "
                                           "name='F'>1,2</effect></effects></p></points></m></meridians>");
    const TableValue& meridian = meridians["meridians"][2];
    EXPECT_EQ(meridians["resetRatio"], TableValue(3));
    // Three conditions shrink to one value: type 3 is passed over, and of the two of type 1 the
    // later level, 30, replaces 20.
    EXPECT_EQ(meridian["condition"], table("{ 30 }"));
    EXPECT_EQ(meridian["throughEffect"], table(R"({ id = 5, name = "E", value = 6 })"));
    EXPECT_EQ(meridian["points"][4]["pre"], TableValue("3,4"));
    // The text of `costs` keeps its line breaks and tabs; nothing is trimmed or split at the
    // comma.
    EXPECT_EQ(meridian["points"][4]["costs"], TableValue("\n\t\t500,650\n\t"));
    EXPECT_EQ(meridian["points"][4]["effect"], table(R"({ id = 7, name = "F", effectvalue = "1,2" })"));
    // The id serves as the key of the meridian and is not repeated inside it.
    EXPECT_TRUE(meridian["id"].isNothing());
    // Empty `funcopen` and `points` elements are accepted here, but `throughEffects` must be
    // present, and the error names it.
    EXPECT_THAT([&] { converted("meridian", "<meridians><m id='1'><funcopen/><points/></m></meridians>"); },
                failsWith("<throughEffects>"));

    const TableValue inherit = converted("inherit",
                                         "<gold_inherit_cost>50</gold_inherit_cost><gold_inherit_value>x"
                                         "</gold_inherit_value><inherit_tip_label>L</inherit_tip_label>"
                                         "<inherit_tip>a&lt;br&gt;b</inherit_tip>");
    // `gold_inherit_value` leaves no key behind, and the line mark in the tip is kept.
    EXPECT_EQ(inherit, table(R"({ gold_inherit_cost = 50, inherit_tip_label = "L", inherit_tip = "a<br>b" })"));
}

TEST_F(HeroAndItemSources, AGodHerosTalentsStayTextAndItsGroupsListTheirHeroesInOrder) {
    const TableValue gods = converted("herogroup", R"(<heroes>
        <h id="9" tx="1" ty="2"><talents><t id="1" value="1" info="I"/></talents><groups/></h>
        <h id="8" tx="3" ty="4"><talents/><groups><g id="2" name="G" head="5" tx="6" ty="7">
          <attries><a id="3" value="40"/><a id="3" value="50"/></attries>
          <conditions><c id="12"/><c id="11"/></conditions></g></groups></h></heroes>)");
    // A talent's value stays the text "1" while `tx` and `ty` turn into numbers. The talent's own
    // id is not carried over.
    EXPECT_EQ(gods[9], table(R"({ id = 9, tx = 1, ty = 2, talents = { { value = "1", info = "I" } }, groups = {} })"));
    // Attribute 3 occurs twice and the later 50 wins. The conditions stay in source order, 12
    // before 11, and are not sorted.
    EXPECT_EQ(
        gods[8]["groups"],
        table(
            R"({ [2] = { name = "G", head = "5", tx = 6, ty = 7, attries = { [3] = 50 }, conditions = { 12, 11 } } })"));
    // A hero without groups must still have an empty `<groups/>`, as hero 9 above does.
    EXPECT_THAT([&] { converted("herogroup", "<heroes><h id='1'><talents/></h></heroes>"); }, failsWith("<groups>"));
}

TEST_F(HeroAndItemSources, ASkillsEffectsAreAllItsChildrenByTarget) {
    const TableValue skill = converted("skillconfig", R"(<s id="1">
        <skilleffect target="4" hurtCoefficient="2.52" buffTarget="1.5" buffID="3"/><other target="1"/></s>)")[1];
    EXPECT_EQ(skill["skilleffect"].pairs().size(), 2U);
    // The coefficient passes through single precision. 2.52F widened to double differs from the
    // double 2.52, so a plain 2.52 would not compare equal here.
    EXPECT_EQ(skill["skilleffect"][4]["hurtCoefficient"], static_cast<double>(2.52F));
    // The fraction is cut off, not rounded: 1.5 becomes 1.
    EXPECT_EQ(skill["skilleffect"][4]["buffTarget"], 1);
    EXPECT_EQ(skill["skilleffect"][4]["buffID"], 3);
    EXPECT_EQ(skill["skilleffect"][1]["hurtCoefficient"], 0);
}

// Builds one pet whose fourteen lists all hold "1,2" and are named after their own element with
// "!" added, so a value that lands under the wrong key shows up by its name.
std::string combatPet(int id) {
    std::string pet = fmt::format(R"(<pet id="{}" atkActiveVal="100">)", id);
    for (const char* list : {"lvl_exp", "skill_lvl", "assist_lvl", "fightSpeeds", "models", "runModels", "uiModels",
                             "names", "sounds", "descImgs", "heads", "bodyPics", "critPer", "critVal"}) {
        pet += fmt::format(R"(<{0} name="{0}!">1,2</{0}>)", list);
    }
    return pet + R"(<skill_evolution><skill lvl="20" id="11"/></skill_evolution>
        <assist_attr name="aura"><attr id="2">5,6</attr></assist_attr>
        <condition comment="c"><type id="1" chapter_id="2" task_id="3" value="9"/><type id="5" value="40"/></condition>
        </pet>)";
}

TEST_F(HeroAndItemSources, ACombatPetSplitsItsListsButNotItsCriticalValues) {
    // The pets are written in the order 9, 4, 7. With three pets there is no fourth position, so
    // finding one at key 4 proves that the list goes by id.
    const TableValue pets = converted("combatPet", fmt::format(R"(<ui background="bg"><rule>r</rule></ui>
            <fruit><f id="1" speed="2"><attries><a id="4" value="8"/></attries></f></fruit>
            <name_color>a,b,c,d,e</name_color><pets evolutionPerLevel="10" evolutionTip="t">{}{}{}</pets>)",
                                                               combatPet(9), combatPet(4), combatPet(7)));
    EXPECT_EQ(pets["background"], "bg");
    EXPECT_EQ(pets["rule"], "r");
    EXPECT_EQ(pets["name_color"], table(R"({ "a", "b", "c", "d", "e" })"));
    EXPECT_EQ(pets["fruit"][1]["attries"], table("{ [4] = { percent = 0, value = 8 } }"));
    EXPECT_EQ(pets["evolutionPerLevel"], 10);
    EXPECT_EQ(pets["petList"].pairs().size(), 3U);

    const TableValue& pet = pets["petList"][4];
    EXPECT_EQ(pet["id"], 4);
    EXPECT_EQ(pet["fightSpeeds"], table(R"({ "1", "2" })"));
    EXPECT_EQ(pet["fightSpeeds_name"], "fightSpeeds!");
    // The same "1,2" that `fightSpeeds` splits into two texts stays one text for the critical
    // values.
    EXPECT_EQ(pet["critPer"], "1,2");
    EXPECT_EQ(pet["critVal_name"], "critVal!");
    EXPECT_EQ(pet["assist_attr_name"], "aura");
    EXPECT_EQ(pet["attrList"], table(R"({ [2] = { "5", "6" } })"));
    EXPECT_EQ(pet["skillList"], table("{ [20] = 11 }"));
    // The comment sits beside the numbered conditions in one table. Type 1 drops its `value` of 9,
    // while type 5 keeps its 40.
    EXPECT_EQ(pet["condition"],
              table(R"({ comment = "c", { id = 1, chapter_id = 2, task_id = 3 }, { id = 5, value = 40 } })"));
}

TEST_F(HeroAndItemSources, SkillSourcesLeaveOutWhatIsEmpty) {
    // An empty attribute and a missing one differ here: `crit=""` leaves no key, while the absent
    // `buffIcon` becomes 0.
    EXPECT_EQ(converted("buffs", R"(<b id="1" crit="" back="0" hitUpdate="0.5"/>)")[1],
              table(R"({ buffName = "", buffIcon = 0, isDizziness = 0, buffinfo = "", back = 0, hitUpdate = 0.5 })"));
    // Skill 1 has nothing besides its id and disappears. Skill 2 stays, and its unknown child adds
    // nothing to `subSkill`.
    EXPECT_EQ(converted("subSkill", R"(<s id="1"/><s id="2" quality="3"><other/></s>)"),
              table("{ [2] = { quality = 3, subSkill = {} } }"));
    EXPECT_TRUE(converted("skillconfig", R"(<s id="1"/>)")[1]["skilleffect"].isNothing());
    // The key is the text "13", not the number, so a lookup with 13 would miss it.
    EXPECT_EQ(converted("skilloffset", R"(<o id="13" x="-9"/>)"), table(R"({ ["13"] = { x = -9, y = 0 } })"));
}

TEST_F(HeroAndItemSources, SkillStonesKeepTheirChancesAndSettingsAsText) {
    const TableValue stones = converted("reel", R"(<items><s id="4" probability="0.5"/></items>
        <exchanges><g id="2" name="n"><a id="7"/><b id="5"/></g></exchanges>)");
    EXPECT_EQ(stones["items"][4]["probability"], "0.5");
    EXPECT_EQ(stones["config"], table("{}"));
    EXPECT_EQ(stones["exchanges"][2], table(R"({ name = "n", items = { 7, 5 } })"));
    // A missing config gives an empty table, as checked above, but one that is present with an
    // unfilled `exchange_info` is an error.
    EXPECT_THROW(converted("reel", "<items/><exchanges/><config><exchange_info/></config>"), TableError);

    const TableValue buffs = converted("buffs", "<b id='1' buffName='a'/><b id='1' buffinfo='{1}&#10;up&#13;&#10;x'/>");
    // The second buff with id 1 replaces the first as a whole. The two are not merged, so the name
    // "a" is gone.
    EXPECT_EQ(buffs[1]["buffName"], "");
    EXPECT_EQ(buffs[1]["buffinfo"], "{1}upx");
}

TEST_F(HeroAndItemSources, AComposedMaterialKeepsItsHintAsText) {
    // The three needs differ in their type lists: 4 alone turns its value into a list of numbers,
    // while "3,6" leaves "1 hint" as text, blank included.
    const TableValue smith = converted("equipComposite", R"(<types><type id="4">#副本</type></types>
        <npcs><npc><layer><item><needItem id="1" type="4" value="900003"/><needItem id="2" type="3,6" value="1 hint"/>
        <needItem id="3" type="3, 6" value=""/>
        </item></layer></npc></npcs>)");
    // A blank after the comma ends the list of ways: the third is no composed material, and its empty value no list.
    EXPECT_EQ(smith["layer"][1]["item"][1]["needItem"],
              table(R"({ { id = 1, types = {4}, values = {900003} }, { id = 2, types = {3, 6}, values = "1 hint" },
                         { id = 3, types = {3}, values = {} } })"));
    EXPECT_EQ(smith["types"], table(R"({ [4] = { id = 4, content = "#副本" } })"));
}

}  // namespace
}  // namespace ink::test
