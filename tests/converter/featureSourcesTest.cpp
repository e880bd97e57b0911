/*
 * Checks the conversion of single feature sources, from the XML to the table and in a few cases on
 * to the structures the game loads. A test hands a piece of XML to converted(), which puts it
 * under a root element, finds the source by name and returns the first table of its module;
 * moduleOf() returns the whole module where a source makes several tables. install() also writes
 * the module and resets the tables, so the g_ objects must be read after it. rootValues goes into
 * the root element of each later write, so it has to be set before converting and cleared when no
 * longer wanted.
 */
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_workshop.h"
#include "game/tables/xml_xinfa.h"
#include "platform/base/Log.h"
#include "tests/converter/SourceTest.h"

namespace ink::test {
namespace {

using FeatureSources = SourceTest;

TEST_F(FeatureSources, HeartMethodListsLoseTheirBlanksAndStepsCountFromZero) {
    const TableModule module = moduleOf("xinfa", R"(
        <xinfa id="4">
            <skills><skill id="0"> 1,
                2 </skill></skills>
            <triggers><trigger level="5" type="10" val="0.15"/><trigger level="10" type="2" val="x"/></triggers>
            <values> 3,
                4 </values>
        </xinfa>
        <advances/>)");
    const TableValue& methods = module.front().table;
    // The skill list loses its line break as well as its blanks, unlike the cost list below.
    EXPECT_EQ(methods[4]["skil"][0], TableValue("1,2"));
    // The cost list loses its blanks and tabs but keeps its line break, which the written module drops.
    EXPECT_EQ(methods[4]["xmlValue"], TableValue("3,\n4"));
    EXPECT_THAT(writeTableModule(module), testing::HasSubstr("xmlValue = \"3,4\""));
    // A source written with carriage returns keeps them in the module, and the game still reads the list.
    install("xinfa", "<xinfa id='4'><skills/><triggers/><values>3,\r\n4</values></xinfa><advances/>");
    // Read after install(), which has written the module and reset the tables, so this is the new
    // list and not the sample's.
    EXPECT_EQ(g_xinfa->at(4).xmlValue, (List<int>{3, 4}));
    // The triggers are turned into one list per attribute, all counted from 0. The second val is
    // "x", which is no number, so val has no entry 1 while level and type do; the shared index
    // still tells which trigger a value belongs to.
    EXPECT_EQ(methods[4]["trigger"],
              table("{ level = {[0] = 5, [1] = 10}, type = {[0] = 10, [1] = 2}, val = {[0] = 0.15} }"));
    // An empty section still leaves an empty table.
    EXPECT_EQ(methods["advances"], table("{}"));
}

TEST_F(FeatureSources, BaitsCountFromOneBesideTheirRulesAndRatio) {
    // This source makes two tables, the fish first and the baits second, so the test takes the
    // whole module.
    const TableModule fish = moduleOf("fish", R"(<fishs><fish id="7" tips="{0}+{1}"/></fishs>
        <baits text="a&lt;br>b"><bait type="3" description="words"/><bait type="4" description="12"/></baits>
        <speedUpGoldRatio ratio="0.1"/>)");
    // The fish has the id 7 but stands at key 1, as fish go by their position.
    EXPECT_EQ(fish[0].table[1]["tips"], "{0}+{1}");
    const TableValue& baits = fish[1].table;
    EXPECT_EQ(baits[1]["type"], 3);
    EXPECT_EQ(baits[1]["description"], 0) << "a description is read as a number";
    EXPECT_EQ(baits[2]["description"], 12);
    // The count, the text and the ratio share the table with the baits. They cannot clash with
    // them, since the baits use number keys and these use names.
    EXPECT_EQ(baits["count"], 2);
    EXPECT_EQ(baits["text"], "a<br>b");
    // The ratio comes from <speedUpGoldRatio>, which stands beside <baits> in the source and not
    // inside it.
    EXPECT_EQ(baits["ratio"], 0.1);
}

TEST_F(FeatureSources, EscapeTimesGoByPositionAndKillRowsShareTheirTableWithTheTexts) {
    std::string settings;
    // These settings all get the value 1 and appear in the table with con_ before their names, as
    // con_passtive_attack shows below. They fill the bare {} in the <config> of the source text.
    for (const char* name : {"open_lvl", "pk_bg", "fh_cd", "reset_life_cd", "pk_cd", "max_entercount", "pk_distance",
                             "active_attack", "passtive_attack", "entry_key"})
        settings += fmt::format("<{} value='1'/>", name);
    // The text passes through fmt::format, so a literal brace is doubled: {{0}} reaches the source
    // as {0}.
    const TableValue escape = converted("escapeKill", fmt::format(R"(
        <time><round><end hour="20"/><ready minute="5"/><start second="9"/><extra hour="23"/></round></time>
        <text><open_level value="{{0}}"/><player_few_count value="few" count="3"/><player_many_count count="9"/>
            <player_little_count count="1"/><enter confirm="c"/><leave quit="q"/><reward die="d"/><cannotFight value="x"/>
            <states><state id="0" value="ready"/><state id="2" tips="t"/></states>
            <logs><attack><log id="4" name="hit"/></attack><defence/></logs><enum><won><e id="1" value="v"/></won></enum>
        </text>
        <config>{}<remind_time value="60"/><scope minX="1" maxY="4"/><player_origin left="5" bottom="8"/></config>
        <escapeScenes><s id="2" min_lvl="30" max_lvl="39"/></escapeScenes>
        <killCount firstBlood="first" firstSound="sound"><k val="3" text="a"/><k val="3" text="b"/></killCount>)",
                                                                  settings));
    // The times stand by their place in the slot, whatever they are called; a fourth is not read.
    EXPECT_EQ(escape["round"], table("{ { ready_ = {hour = 20, minute = 0, second = 0}, "
                                     "start_ = {hour = 0, minute = 5, second = 0}, "
                                     "end_ = {hour = 0, minute = 0, second = 9} } }"));
    const TableValue& text = escape["text"];
    EXPECT_EQ(text["open_level"], "{0}");
    // A child with two attributes becomes two members: player_few_count gives player_few_value and
    // player_few_count.
    EXPECT_EQ(text["player_few_value"], "few");
    EXPECT_EQ(text["player_few_count"], 3);
    EXPECT_EQ(text["states"][0]["value"], "ready") << "a state may be numbered 0";
    EXPECT_EQ(text["states"][2]["tips"], "t");
    // The children of <logs> become a list by position, attack at 1 and defence at 2, and the
    // empty one is kept so that the numbering holds. Inside, an entry goes by its id, and its
    // missing value is an empty text.
    EXPECT_EQ(text["logs"], table(R"({ { [4] = {id = 4, name = "hit", value = ""} }, {} })"));
    EXPECT_EQ(text["enum"], table(R"({ { [1] = {id = 1, value = "v"} } })"));
    EXPECT_EQ(escape["config"]["con_passtive_attack"], 1);
    EXPECT_EQ(escape["config"]["con_remind_time"], 60);
    // The bounds that the source leaves out are 0, here minY and maxX.
    EXPECT_EQ(escape["config"]["scope"], table("{ minX = 1, minY = 0, maxX = 0, maxY = 4 }"));
    EXPECT_EQ(escape["config"]["player_origin"], table("{ left = 5, top = 0, right = 0, bottom = 8 }"));
    EXPECT_EQ(escape["scene"], table("{ [2] = {id = 2, min_lvl = 30, max_lvl = 39} }"));
    // Two rows have val 3 and the later text, b, stays. The attributes of <killCount> itself join
    // the same table under names that start with kill_.
    EXPECT_EQ(escape["kill"],
              table(R"({ [3] = {val = 3, text = "b"}, kill_firstBlood = "first", kill_firstSound = "sound" })"));

    // The round has two times where three are needed, so it is refused and the error names it.
    EXPECT_THAT([&] { converted("escapeKill", "<time><round><a/><b/></round></time>"); }, failsWith("round"));
}

TEST_F(FeatureSources, InstanceDropsAndKindNamesGoByTheirIds) {
    // Rows count by their element name: <stray> and <note> are skipped. The second copy with id 9
    // replaces the list of the first completely, so items 1 and 3 are gone and only item 7
    // remains.
    EXPECT_EQ(converted("copyinfo", R"(<copy id="9"><item id="1" quality="2"/><note/><item id="3" quality="4"/></copy>
        <stray id="4"><item id="5" quality="1"/></stray><copy id="6"/><copy id="9"><item id="7" quality="3"/></copy>)"),
              table("{ [9] = { {id = 7, quality = 3} }, [6] = {} }"));
    // The ids -1 and 0 are ordinary keys here, and the name is the content of the element. <x> is
    // no type and is skipped.
    EXPECT_EQ(converted("partytypeName", R"(<type id="1">刀</type><type id="-1">全部</type><x id="5">无</x>
        <type id="0">剑</type>)"),
              table(R"({ [-1] = "全部", [0] = "剑", [1] = "刀" })"));
}

TEST_F(FeatureSources, TheFirstCrystalAndAllButTheSecondChapterAreSkipped) {
    const TableValue stones = converted("suitStone", R"(
        <crystals><crystal id="1"/><crystal id="2" name="b"/></crystals><effects/><stones/>
        <advances><advance preid="10" postid="15" itemid="7" count="3"/></advances>)");
    // Crystal 1 is the first row and is missing from the table. Crystal 2 stays, with empty texts
    // for what its source does not give.
    EXPECT_EQ(stones["crystals"], table(R"({ [2] = {name = "b", description = "", source = ""} })"));
    // The row goes by preid, and count is stored under the name need_count.
    EXPECT_EQ(stones["advances"][10], table(R"({ postid = 15, itemid = 7, need_count = 3, description = "" })"));
    // The first source lacks both <effects> and <advances>, the second both <advances> and
    // <stones>. The two errors together fix the order in which the parts are asked for: effects,
    // advances, stones.
    EXPECT_THAT([&] { converted("suitStone", "<crystals/><stones/>"); }, failsWith("the child <effects> is missing"));
    EXPECT_THAT([&] { converted("suitStone", "<crystals/><effects/>"); }, failsWith("the child <advances> is missing"));

    // The chapter is the second child by position, whatever its element is called; the rows before
    // and after it leave nothing behind.
    EXPECT_EQ(converted("rareTreasure", R"(<a id="1"/><b id="7" name="n"/><c id="3"/>)"),
              table(R"({ chapter = { [7] = {id = 7, name = "n", item = {}} } })"));
    // With a single child there is no second one to read, and the error names the file.
    EXPECT_THAT([&] { converted("rareTreasure", "<only/>"); }, failsWith("rareTreasure.xml"));
}

TEST_F(FeatureSources, AStoneKeysItsEffectsByLevelItsLevelsFromTheFileAndKeepsAConditionWhole) {
    std::string values = "1";
    // Builds the text 1,2,...,80, long enough to show that a condition's value is kept to its end
    // as one text.
    for (int value = 2; value <= 80; ++value) values += "," + std::to_string(value);
    const TableValue stones = converted("suitStone", fmt::format(R"(
        <crystals><crystal id="1"/></crystals><effects/><advances/>
        <stones><stone id="9" name="s" quality="3" type="2">
            <inlayCost money="100" gold="0"/><removeCost money="0" gold="5"/>
            <effects><effect needLevel="4" id="1" needCount="2"/><effect needLevel="4" id="2" needCount="6"/></effects>
            <levels><level id="0"><resolve crystal="3" count="1"/><upgrade crystal="3" count="2" money="50" gold="0"/>
            </level></levels>
            <conditions><condition needCount="2"><property id="6" value="{}"/></condition></conditions>
        </stone></stones>)",
                                                                 values));
    // The only crystal is also the first, so skipping it leaves an empty table.
    EXPECT_EQ(stones["crystals"], table("{}"));
    const TableValue& stone = stones["stones"][9];
    // The id is the key of the stone and is not repeated inside it.
    EXPECT_TRUE(stone["id"].isNothing());
    // Both effects need level 4, so they share one key and the later, with id 2, replaces the
    // earlier.
    EXPECT_EQ(stone["effects"], table("{ [4] = {id = 2, needCount = 6} }"));
    // The level's key is its id from the file, 0 here, and not its position, which would be 1.
    EXPECT_EQ(stone["levels"],
              table("{ [0] = {resolve = {crystal = 3, count = 1}, upgrade = {crystal = 3, count = 2, money = 50, "
                    "gold = 0}} }"));
    // The condition goes by its needCount, 2, and holds the property directly. The doubled braces
    // are again for fmt::format, which inserts the long list.
    EXPECT_EQ(stone["conditions"][2], table(fmt::format(R"({{ id = 6, value = "{}" }})", values)));
    EXPECT_EQ(stone["removeCost"], table("{ money = 0, gold = 5 }"));
}

TEST_F(FeatureSources, ACalledSuitReplacesTheRewardSuitOfItsId) {
    // The first table holds the suits from <buy>. The second holds those from <reward>, with the
    // ones from <call> laid over them.
    const TableModule suits = moduleOf("pet_suit", R"(<buy><suit id="2" gold="30"><attr id="4" value="9"/></suit></buy>
        <reward><suit id="5"><upgrades maxlevel="2"/></suit><suit id="6"/>
        <suit id="7"><upgrades maxlevel="3"><lv level="1" speedpercent="0.05" attrpercent="1.5"/></upgrades></suit>
        </reward>
        <call><suit id="5" title_id="plate"/></call>)");
    ASSERT_EQ(suits.size(), 2U);
    // An attribute is reduced to a pair of id and value, so id 4 with value 9 becomes [4] = 9.
    EXPECT_EQ(suits.front().table[2]["attr"], table("{ [4] = 9 }"));
    EXPECT_EQ(suits.front().table[2]["gold"], TableValue(30));
    const TableValue& rewards = suits.back().table;
    const TableValue& suit = rewards[5];
    // Suit 5 stands in both <reward> and <call>. The called one replaces it and is not merged with
    // it: it brings its title_id, and the upgrades of the reward suit are gone.
    EXPECT_EQ(suit["title_id"], TableValue("plate"));
    EXPECT_TRUE(suit["upgrades"].isNothing());
    // A reward suit has upgrades only where its source gives them, and their percentages keep their fractions.
    EXPECT_TRUE(rewards[6]["upgrades"].isNothing());
    EXPECT_TRUE(rewards[6]["title_id"].isNothing());
    // The percentages are stored as texts, exactly as written, while maxlevel is a number. The
    // upgrade goes by its level.
    EXPECT_EQ(rewards[7]["upgrades"],
              table(R"({ maxlevel = 3, upgradeLevel = { [1] = {speedpercent = "0.05", attrpercent = "1.5"} } })"));
}

// Makes a gang source with one skill. The level costs declare a count of 3, so levelCosts has to
// hold three costs to be accepted; effect becomes the text of the skill's effect list. The time
// "soon" is there to show what happens to a rule that is no number.
std::string gangSource(std::string_view levelCosts, std::string_view effect = "1") {
    return fmt::format(R"(<config><create_cost>5000</create_cost><invist_time>soon</invist_time>
        <skill_levelup_cost count="2">10,20</skill_levelup_cost>
        <gang_levelup_cost count="3">{}</gang_levelup_cost></config>
        <skills def_ids="1, 2"><skill id="1"><effect>{}</effect></skill></skills>)",
                       levelCosts, effect);
}

TEST_F(FeatureSources, GangListsCountFromZeroAndLevelCostsAreSummed) {
    const TableValue gang = converted("gang", gangSource("50,100,150", "0.05, 0.1,20 1..5,7"));
    // The source gives the cost of each step, and the table holds the running total: 50, 50 + 100
    // = 150, 150 + 150 = 300. Key 0 holds 0.
    EXPECT_EQ(gang["kGangLvlupCost"], table("{ [0] = 0, [1] = 50, [2] = 150, [3] = 300 }"));
    // The skill costs are not summed: 10 and 20 stay as they are, behind the same leading 0.
    EXPECT_EQ(gang["kSkillLvlupCost"], table("{ [0] = 0, [1] = 10, [2] = 20 }"));
    // A blank after a comma is allowed in an effect list. The part "20 1..5" gives its leading 20
    // and ends the list, so the 7 behind it is not read.
    EXPECT_EQ(gang["skills"]["kSkillsInfo"][1]["kEffect"], table("{ [0] = 0, [1] = 0.05, [2] = 0.1, [3] = 20 }"));
    // def_ids is "1, 2", yet one skill is counted: in this list the blank after the comma ends the
    // reading. The next test writes "3,4" without a blank and gets both.
    EXPECT_EQ(gang["skills"]["iDefSkillsCount"], TableValue(1));
    EXPECT_EQ(gang["create_cost"], TableValue(5000));
    // "soon" is no number, so the rule is left out instead of being stored as 0.
    EXPECT_TRUE(gang["invist_time"].isNothing());
}

TEST_F(FeatureSources, OnlyAGangSkillWithConditionsHasThemAndANonNumberRuleIsLeftOut) {
    // The cost lists declare a count of 0 and are empty, which is accepted. The three skills
    // differ in their conditions: none at all, an empty element, and one with a condition in it.
    const TableValue gang = converted("gang", R"(<config><rejoin_cd_time>later</rejoin_cd_time>
        <gang_info_text>12</gang_info_text>
        <skill_levelup_cost count="0"></skill_levelup_cost><gang_levelup_cost count="0"></gang_levelup_cost></config>
        <skills def_ids="3,4"><skill id="1" name="a"><effect id="2">5</effect></skill>
            <skill id="2"><conditions/><effect/></skill>
            <skill id="3"><conditions><condition type="1" value="30"/></conditions><effect/></skill></skills>)");
    EXPECT_TRUE(gang["rejoin_cd_time"].isNothing());
    // This rule is a text, so its digits stay a text and are not turned into the number 12.
    EXPECT_EQ(gang["gang_info_text"], TableValue("12"));
    const TableValue& skills = gang["skills"];
    EXPECT_EQ(skills["kDefSkillsID"], table("{ 3, 4 }"));
    // Counts the skills listed in the section, not the two default ids in def_ids.
    EXPECT_EQ(skills["iSkillsCount"], TableValue(3));
    // A skill without the element has no member, the empty element in skill 2 gives an empty
    // table, and skill 3 has its list.
    EXPECT_TRUE(skills["kSkillsInfo"][1]["kCondition"].isNothing());
    // The id of the <effect> element is stored beside the skill's own fields as effect_id.
    EXPECT_EQ(skills["kSkillsInfo"][1]["effect_id"], TableValue(2));
    EXPECT_EQ(skills["kSkillsInfo"][2]["kCondition"], table("{}"));
    EXPECT_EQ(skills["kSkillsInfo"][3]["kCondition"], table("{ { iType = 1, iValue = 30 } }"));
}

TEST_F(FeatureSources, ABossKeepsItsSpecialRewardsOddsAsRealsAndTheRankRuleKeepsItsBreaks) {
    // The first boss has special rewards and an empty <rewards>; the second has it the other way
    // round, with two kinds of drops.
    const TableValue ladder = converted("boss", R"(<fight><bossfight id="1" body_id="1050001" main_id="9">
        <desc>d</desc><unit name="n"/><rewards/><specialrewards>
        <item id="7" quality="4" prob="0.25" blessingprob="0.5" blessingpoint="10"/></specialrewards></bossfight>
        <bossfight id="2" body_id="2" main_id="3"><desc/><unit name="m"/><rewards>
        <type><item id="11"/><item id="12"/></type><type><item id="21"/><item id="22"/><item id="23"/></type>
        </rewards></bossfight></fight>)");
    const TableValue& boss = ladder["bossMsg"][1];
    // The picture number is built into a path: 1050001 becomes Boss/1050001.png, while main_id
    // stays a plain number.
    EXPECT_EQ(boss["body_id"], "Boss/1050001.png");
    EXPECT_EQ(boss["main_id"], TableValue(9));
    EXPECT_EQ(boss["item"], table("{}"));
    // The odds keep their fractions, 0.25 and 0.5. Read as whole numbers they would both be 0.
    EXPECT_EQ(boss["specialrewards"]["item"],
              table("{ { id = 7, quality = 4, prob = 0.25, blessingprob = 0.5, blessingpoint = 10 } }"));
    // The drops of every kind are numbered on, in the order of the file; a boss without special rewards has none.
    EXPECT_EQ(ladder["bossMsg"][2]["item"], table("{ 11, 12, 21, 22, 23 }"));
    // Without the element in the source the member is missing, not empty.
    EXPECT_TRUE(ladder["bossMsg"][2]["specialrewards"].isNothing());
    // The attributes of <tips> become the table itself, and the escaped markup in the text is
    // decoded to <br>.
    EXPECT_EQ(converted("rank", R"(<tips max="20" label="Rules" text="one&lt;br&gt;two"/>)"),
              table(R"({ max = 20, label = "Rules", text = "one<br>two" })"));
}

TEST_F(FeatureSources, AGangCostListThatEndsEarlyIsAnError) {
    // These are the costs of the earlier test with blanks after the commas. In this list a blank
    // ends the reading, so fewer costs are found than the declared 3, and the error names the
    // element.
    EXPECT_THAT([&] { converted("gang", gangSource("50, 100, 150")); }, failsWith("gang_levelup_cost"));
}

TEST_F(FeatureSources, BookHouseListsGoByIdAndAHouseWithoutAreasKeepsItsEllipse) {
    // House 1 describes its area by attributes on <areas> alone, and house 2 by an <area> inside
    // it, so both forms are covered.
    const TableValue house = converted("bookshouse", R"(
        <cdtime><total>60</total><fight>5</fight><life>3</life></cdtime>
        <ui><entry background="e"/><exchanged background="x"/></ui>
        <dialog><name>n</name><head>12</head><content>c</content></dialog>
        <draw><drawlotses><drawlots><lots id="1" price="5"/><lots id="2"/></drawlots></drawlotses></draw>
        <npcgroups><npcgroup id="1"/></npcgroups>
        <rewards><reward id="1"><type id="1"><item id="2"/><item id="3"/><item id="4"/></type></reward></rewards>
        <houses>
            <house id="1"><enter x="3" y="4"/><areas px="10" py="20" a="30" b="40"/></house>
            <house id="2"><enter/><areas><area id="1" r="9"/></areas></house>
        </houses>)");
    // The children of <cdtime> become members of the house table itself, with cd_ before their
    // names.
    EXPECT_EQ(house["cd_total"], TableValue(60));
    EXPECT_EQ(house["dialog_head"], TableValue(12));
    // Lots go by their id. The second has no price in the source and is still kept.
    EXPECT_EQ(house["kDrawLots"][1]["price"], TableValue(5));
    EXPECT_EQ(house["kDrawLots"][2]["id"], TableValue(2));
    // Rewards and their types go by id, but the items in a type go by position: the ids 2, 3 and 4
    // stand at 1, 2 and 3.
    EXPECT_EQ(house["kRewards"][1]["kTypes"][1]["kItems"], table("{ {id = 2}, {id = 3}, {id = 4} }"));
    // The group and house counts are stored beside the lists.
    EXPECT_EQ(house["iNpcGroupCount"], TableValue(1));
    EXPECT_EQ(house["iHouseCount"], TableValue(2));

    const TableValue& open = house["kHouses"][1];
    // An <areas> element without children gives an empty list. Its ellipse is stored on the house
    // itself, under the area_ names checked next.
    EXPECT_EQ(open["kAreas"], table("{}"));
    // Only the first pair has to name its type; the braces that follow take it from there.
    for (const auto& [field, value] :
         {std::pair{"enter_x", 3}, {"enter_y", 4}, {"area_px", 10}, {"area_py", 20}, {"area_a", 30}, {"area_b", 40}}) {
        EXPECT_EQ(open[field], TableValue(value)) << field;
    }
    // The area goes by its id inside its house.
    EXPECT_EQ(house["kHouses"][2]["kAreas"][1]["r"], TableValue(9));

    // A source that lacks several sections is refused for the first of them in the file's order.
    const std::pair<std::string_view, std::string> incomplete[] = {
        {"<cdtime/>", "<total>"},
        {"<cdtime><total/><fight/><life/></cdtime><ui><entry/></ui>", "<exchanged>"},
        {"<cdtime><total/><fight/><life/></cdtime><ui><entry/><exchanged/></ui><dialog><name/><head/></dialog>",
         "<content>"},
        {"<cdtime><total/><fight/><life/></cdtime><ui><entry/><exchanged/></ui><dialog><name/><head/><content/>"
         "</dialog><draw><drawlotses><drawlots/></drawlotses></draw><npcgroups/>",
         "<rewards>"},
        {"<cdtime><total/><fight/><life/></cdtime><ui><entry/><exchanged/></ui><dialog><name/><head/><content/>"
         "</dialog><draw><drawlotses><drawlots/></drawlotses></draw><npcgroups/><rewards/>"
         "<houses><house id='1'/></houses>",
         "<enter>"},
    };
    // Each case supplies what the case before it was refused for, so the error moves one part
    // further each time. The last has all the sections and fails inside a house.
    for (const auto& [xml, missing] : incomplete) {
        EXPECT_THAT([&] { converted("bookshouse", xml); }, failsWith("the child " + missing + " is missing")) << xml;
    }
}

// The gold table has no description of its own: one in its source is not carried over.
TEST_F(FeatureSources, RefiningCostsKeepTheirCommentsAndOnlyTheMoneyFactorKeepsItsFraction) {
    const TableValue refining = converted("equipRefresh", R"(<ruleText content="r"/>
        <limit start_quality="3" maxCostMoney="900"/>
        <equipLevelCostRatio comment="by level"><row level="40" cost="7.5"/></equipLevelCostRatio>
        <lockCostRatio comment="locks"><row count="0" cost="1"/><row count="1" cost="52.5"/></lockCostRatio>
        <lockCostGoldRatio comment="gold"><row count="1" cost="52.5"/></lockCostGoldRatio>)");
    EXPECT_EQ(refining["content"], "r");
    EXPECT_EQ(refining["limit"], table("{ start_quality = 3, maxCostMoney = 900 }"));
    // The cost 7.5 is cut to 7, since this table holds whole numbers. The comment shares the table
    // with the rows, which go by level.
    EXPECT_EQ(refining["equipLevelCostRatio"], table(R"({ comment = "by level", [40] = 7 })"));
    // The same 52.5 stays whole here and becomes 52 in the gold table below. The key is the number
    // of locks, so 0 is a valid row.
    EXPECT_EQ(refining["lockCostRatio"], table(R"({ comment = "locks", [0] = 1, [1] = 52.5 })"));
    EXPECT_EQ(refining["lockCostGoldRatio"], table(R"({ [1] = 52 })"));
}

TEST_F(FeatureSources, BooksGoByIdWithTheirPlaceInTheFile) {
    // Book 5 appears twice, as the first and the third row, with book 6 between them.
    const TableValue books = converted("books", R"(<reses><r id="2" name="ink" icon="9"/></reses>
        <books><b id="5" quality="1"><needs><n id="2" count="30"/></needs></b><b id="6"><needs/></b>
        <b id="5" name="later" quality="2"><needs><n id="2" count="40"/></needs></b></books>)");
    // The icon is a text even where it looks like a number.
    EXPECT_EQ(books["reses"], table(R"({ [2] = { name = "ink", icon = "9" } })"));
    // The later row wins, and its index is 3: the index is the place in the file and also counts
    // the row that was replaced. A need is reduced to id and count, so [2] = 40.
    EXPECT_EQ(books["books"][5], table(R"({ name = "later", quality = 2, index = 3, needs = { [2] = 40 } })"));
    EXPECT_EQ(books["books"][6]["index"], 2);
    EXPECT_EQ(books["books"][6]["needs"], table("{}"));
}

TEST_F(FeatureSources, GiftAttributesAndGoodsMayUseTheKeyZero) {
    // The first time has a gift with attributes and one without. The second has empty sections,
    // which are accepted.
    const TableValue gifts = converted("firstRecharge", R"(
        <time above_money="9"><notificatioan content="{0}"/><rewards recruitTxt="r">
            <gift id="1" itemId="7"><a type="0" val="5"/><a type="1" val="6"/></gift><gift id="2"/>
        </rewards></time>
        <time above_money="1"><notificatioan/><rewards/></time>)");
    EXPECT_EQ(gifts["time"][1]["above_money"], TableValue(9));
    // Times go by position, so the order in the file decides which amount comes first; they are
    // not sorted by above_money.
    EXPECT_EQ(gifts["time"][2]["above_money"], TableValue(1));
    // The misspelt element name is also the member's name, so source and table must both keep it.
    EXPECT_EQ(gifts["time"][1]["notificatioan"]["content"], TableValue("{0}"));
    const TableValue& reward = gifts["time"][1]["rewards"]["reward"];
    // The attributes go by type, and type 0 is a key like any other. A gift with no attributes has
    // an empty table and not a missing one.
    EXPECT_EQ(reward[1]["attr"], table("{ [0] = {type = 0, val = 5}, [1] = {type = 1, val = 6} }"));
    EXPECT_EQ(reward[2]["attr"], table("{}"));

    const TableValue seller = converted("seller", R"(<sellers><seller npcid="3"><item id="0" modelid="8"/></seller>
        <seller npcid="4"/></sellers>)");
    // Two sellers are given and npcid is the first one's, 3, so the seller with npcid 4 does not
    // replace it.
    EXPECT_EQ(seller["npcid"], TableValue(3));
    // An item goes by its id, which may be 0.
    EXPECT_EQ(seller["kItem"][0]["modelid"], TableValue(8));
}

TEST_F(FeatureSources, TopVipRatesStayExactAndCardsAndPrivilegesKeepTheirOrder) {
    const std::string_view sections[] = {
        R"(<bonus><killnpc exp="1.1"/><estate money="1.25"/></bonus>)",
        R"(<cards><item id="3" price="9" rebateicon=""/><note/><item id="1"/></cards>)",
        R"(<showlist><show id="39" type="1" text="t"/><show id="3"/></showlist>)"};
    // The sections are put together in another order than they are listed in, so they have to be
    // found by name.
    const TableValue vip = converted("topvip", fmt::format("{}{}{}", sections[2], sections[0], sections[1]));
    // The two elements of <bonus> become members named after element and attribute. The values are
    // compared with plain doubles, so 1.1 must not be rounded to a float.
    EXPECT_EQ(vip["bonus"], table("{ killnpc_exp = 1.1, estate_money = 1.25 }"));
    // What the source leaves out is filled in, with 0 for numbers and an empty text for texts.
    EXPECT_EQ(vip["cards"][1], table(R"({ id = 3, name = "", price = 9, rebate = 0, duration = 0, icon = "",
                                          rebateicon = "" })"));
    // The <note> between the cards takes no number, so the next card stands at 2 and nothing
    // stands at 3.
    EXPECT_EQ(vip["cards"][2]["id"], 1);
    EXPECT_TRUE(vip["cards"][3].isNothing());
    // The list follows the file, so id 39 comes before id 3.
    EXPECT_EQ(vip["showlist"], table(R"({ { id = 39, type = 1, text = "t" }, { id = 3, type = 0, text = "" } })"));

    // Every section must be there.
    for (const std::string_view missing : {"<bonus>", "<cards>", "<showlist>"}) {
        // Holds the sections that are left, so each round tests a source with just one gap.
        std::string xml;
        for (const std::string_view section : sections) {
            if (!section.starts_with(missing)) xml += section;
        }
        EXPECT_THAT([&] { converted("topvip", xml); }, failsWith(std::string(missing))) << missing;
    }
    // All three sections are there, but <bonus> lacks one of its two parts.
    EXPECT_THAT([&] { converted("topvip", fmt::format("<bonus><killnpc/></bonus>{}{}", sections[1], sections[2])); },
                failsWith("<estate>"));
}

TEST_F(FeatureSources, TaskBoardsKeepTargetsByLevelAndMonsterAndRewardsInOrder) {
    // The points show both kinds of reward, an attribute on <rewards> and a list inside it. The
    // triggers repeat the id 1 so that one row replaces another.
    const TableValue daily = converted("dailytask", R"(<refreshs/><heads/><qualities/><dialogs/><dialogtypes/>
        <points><point id="1" score="5"><rewards gangcon="4"/></point>
            <point id="2" score="9"><rewards><c id="1" value="7"/><c id="2" value="8"/></rewards></point></points>
        <triggers><trigger id="1" chapter="1" task="2"/><trigger id="2" level="30"/>
            <trigger id="1" chapter="3" task="4"/></triggers>
        <levels><level id="10"><monster id="3" mapid="1" floorid="2" npcid="5,6"/><monster id="5" mapid="7"/></level>
            <level id="20"/></levels>)");
    // The scores of the points also form a list of their own.
    EXPECT_EQ(daily["score"], table("{ 5, 9 }"));
    EXPECT_EQ(daily["points"][1]["gangContris"], TableValue(4));
    // Point 1 has no children in its rewards, so its list is missing and not empty.
    EXPECT_TRUE(daily["points"][1]["list"].isNothing());
    // Only the values are kept, in the order of the file; the ids 1 and 2 are dropped.
    EXPECT_EQ(daily["points"][2]["list"], table("{ 7, 8 }"));
    // The triggers are folded into one table. The later row with id 1 turns chapter 1, task 2 into
    // chapter 3, task 4, and the row with id 2 adds the level.
    EXPECT_EQ(daily["triggers"], table("{ chapter = 3, task = 4, level = 30 }"));
    // Each attribute gets its own table, keyed by level and then by monster: monster 3 of level 10
    // is on map 1, floor 2. Monster 5 has no floor or NPCs in the source, which gives 0 and an
    // empty text, and level 20 stays with empty tables.
    EXPECT_EQ(daily["levels"], table(R"({ map = { [10] = {[3] = 1, [5] = 7}, [20] = {} },
        floor = { [10] = {[3] = 2, [5] = 0}, [20] = {} }, npc = { [10] = {[3] = "5,6", [5] = ""}, [20] = {} } })"));

    const TableValue side = converted("subtask", R"(
        <tasks type="1" desc="a"><task id="1001" des="late"><rewards/><triggers/></task></tasks>
        <tasks type="2" desc="b"><task id="1" des="early"><rewards/><triggers/></task></tasks>)");
    // The key is type * 1000 + id. Type 1 with id 1001 and type 2 with id 1 both give 2001, and
    // the later task takes the place of the earlier one.
    EXPECT_EQ(side["xmlTaskDec"], table(R"({ [2001] = "early" })"));
    const TableValue typed = converted("subtask", R"(<tasks type="7" desc="seven"><task id="2" des="d" total="4">
        <rewards gold="1"><item id="9" count="2"/></rewards>
        <triggers><trigger type="2" chapter="8" task="8"/><trigger type="1" chapter="3" task="5"/></triggers></task>
        <task id="3"><rewards/><triggers><trigger type="2" chapter="8" task="8"/></triggers></task></tasks>)");
    // Type 7 gives the keys 7002 and 7003. Only the trigger of type 1 is stored, chapter 3 and
    // task 5, so task 7003, which has just one of type 2, ends with an empty table. Absent rewards
    // are 0.
    EXPECT_EQ(typed, table(R"({ xmlTasksDesc = { [7] = "seven" }, xmlTaskDec = { [7002] = "d", [7003] = "" },
        xmlTaskTotal = { [7002] = 4, [7003] = 0 }, xmlTrigger = { [7002] = { chapter = 3, task = 5 }, [7003] = {} },
        xmlReward = { [7002] = { gold = 1, money = 0, antecedent = 0, exp = 0,
                                 item = { { id = 9, quality = 0, count = 2 } } },
                      [7003] = { gold = 0, money = 0, antecedent = 0, exp = 0, item = {} } } })"));

    const TableValue city = converted("citytask", R"(<types><t id="1" name="n"/></types><refresh/>
        <degrees><d id="2"><task id="4"><r money="1"><i id="9" quality="2" count="3"/></r><r gold="5"/></task></d>
        </degrees>)");
    // A type is reduced to its name under its id.
    EXPECT_EQ(city["types"], table(R"({ "n" })"));
    // The rewards of a task go by position, although the degree and the task go by id. The second
    // reward has no items and gets an empty list.
    const TableValue& rewards = city["degrees"][2]["task"][4]["rewards"];
    EXPECT_EQ(rewards[1]["item"], table("{ {id = 9, quality = 2, count = 3} }"));
    EXPECT_EQ(rewards[2]["gold"], TableValue(5));
    EXPECT_EQ(rewards[2]["item"], table("{}"));
}

TEST_F(FeatureSources, EstatePictureNamesAreCleanedAndOptionalSectionsLeftOut) {
    // Servant level 1 is given twice, first bare and then filled, so that the later row can be
    // seen to win.
    const TableValue estate = converted("estate", R"(<config/><hallInfo><levels/></hallInfo><boothsItem/>
        <servant>
            <level id="1"><condition/><effect/></level>
            <level id="1" imageIco="13_447.swf" model="aswfb"><condition money="9"/><effect workshopRatio="0.9"/></level>
        </servant>
        <wing><info level="2" cardArray="13_452, 13_453,x"/></wing>)");
    const TableValue& servant = estate["servant"][1];
    // The file ending is cut off and the rest stays a text.
    EXPECT_EQ(servant["imageIco"], TableValue("13_447"));
    // The cut takes whichever character stands before swf, not only a dot: aswfb loses aswf and
    // leaves b.
    EXPECT_EQ(servant["model"], TableValue("b"));
    // The attributes of <condition> are stored on the servant with cond_ before their names, and
    // those of <effect> with effect_.
    EXPECT_EQ(servant["cond_money"], TableValue(9));
    EXPECT_EQ(servant["effect_workshopRatio"], TableValue(0.9));
    // Both rows have level 1, yet this is 2: it counts the rows read and is not the highest level.
    EXPECT_EQ(estate["servant"]["iMaxLvl"], TableValue(2));
    // The blank after the comma is dropped, and so is the last part, x, so two names remain.
    EXPECT_EQ(estate["estateWing"][2]["cardArray"], table(R"({ "13_452", "13_453" })"));
    // The source has no such section, and that is no error, unlike a missing <config>.
    EXPECT_TRUE(estate["foundLimit"].isNothing());
    EXPECT_THAT([&] { converted("estate", "<wing/>"); }, failsWith("the child <config> is missing"));
    // A level or a booth that lacks several children is refused for the first that the file lists.
    EXPECT_THAT([&] { converted("estate", "<config/><servant><level id='1'/></servant>"); },
                failsWith("the child <condition> is missing"));
    EXPECT_THAT(
        [&] {
            // The hall and its levels have to be there, or the source would be refused before the
            // booth is reached. The booth lacks all of its children and the error names the first.
            converted("estate",
                      "<config/><servant/><hallInfo><levels/></hallInfo><boothsItem><boothItem id='1'/></boothsItem>");
        },
        failsWith("the child <costs> is missing"));
}

TEST_F(FeatureSources, ABoothKeepsItsRatiosAsNumbersAndAHallPlacesItsObjectsByName) {
    const TableValue estate = converted("estate", R"(<config rewardTimes="3"/><servant/><wing escortTime="60"/>
        <visitorPositions><p id="2" name="gate"><target rewardType="1" value="5"/></p></visitorPositions>
        <hallInfo><levels><level level="3"><boothsPoses><boothsPos id="4" x="10" y="20"/></boothsPoses>
            <manage maxTimes="2"><manager exp="7"/><cleaner/></manage>
            <ObjPos><pos id="workshopPos" x="1" y="2"/><pos id="1" x="3"/></ObjPos></level></levels></hallInfo>
        <boothsItem><boothItem id="6" imageIco="1180157" removeMasterRatio="0.1" cleanRatio="x">
            <costs gold="8"/><reward id="9"/><quality namecolor="0xffcc00"/></boothItem></boothsItem>)");
    // The attributes of <config> become members of the estate table itself.
    EXPECT_EQ(estate["rewardTimes"], TableValue(3));
    // A wing without any <info> rows still has its own attributes, and its row count is 0.
    EXPECT_EQ(estate["estateWing"], table("{ escortTime = 60, iMaxLvl = 0 }"));
    EXPECT_EQ(estate["visitorPositions"][2]["target"], table("{ rewardType = 1, value = 5, percent = 0 }"));
    // The place has a <target> but no <self>, so only the target is stored; the percent it lacks
    // is 0.
    EXPECT_TRUE(estate["visitorPositions"][2]["self"].isNothing());
    const TableValue& hall = estate["hallInfo"][3];
    // The level is the key of the hall and is not repeated in the row. Conditions are left out
    // when the source has none.
    EXPECT_TRUE(hall["level"].isNothing());
    EXPECT_TRUE(hall["conditions"].isNothing());
    EXPECT_EQ(hall["boothsPos"], table("{ [4] = {x = 10, y = 20} }"));
    EXPECT_EQ(hall["manage"]["manager"]["exp"], TableValue(7));
    // Objects go by name, so an id that looks like a number stays the text "1". A lookup with the
    // number 1 would not find it.
    EXPECT_EQ(hall["ObjPos"], table(R"({ workshopPos = {x = 1, y = 2}, ["1"] = {x = 3, y = 0} })"));
    const TableValue& booth = estate["boothsItem"][6];
    // Unlike a hall, a booth repeats its id inside its row.
    EXPECT_EQ(booth["id"], TableValue(6));
    // A booth's picture is a number, while a servant's is a text.
    EXPECT_EQ(booth["imageIco"], TableValue(1180157));
    EXPECT_EQ(booth["removeMasterRatio"], TableValue(0.1));
    // The value x is no number, so the ratio is left out; 0 would read as a real ratio.
    EXPECT_TRUE(booth["cleanRatio"].isNothing());
    EXPECT_EQ(booth["costs_gold"], TableValue(8));
    EXPECT_EQ(booth["reward_id"], TableValue(9));
    // A reward without items gives an empty list.
    EXPECT_EQ(booth["reward_item"], table("{}"));
    EXPECT_EQ(booth["quality_namecolor"], TableValue("0xffcc00"));
}

TEST_F(FeatureSources, AProductOfTwoGradesKeepsItsLaterRowAndAMissingSectionLoadsEmpty) {
    // Item 7 stands under level 20 and level 35 with different values, and there is no <upgrade>
    // section.
    install("workshop", R"(<produce>
        <level id="20"><item id="7" exp="1"/></level><level id="35"><item id="7" exp="2"/></level></produce>)");
    // A level holds only the ids of its items, so level 20 still lists item 7.
    EXPECT_EQ(g_workshop->produce_level.at(20).item, List<int>{7});
    // The items themselves share one table across the levels, so the row of level 35 replaces that
    // of level 20.
    EXPECT_EQ(g_workshop->produce_item.at(7).exp, 2);
    EXPECT_TRUE(g_workshop->upgrade_level.empty());
}

TEST_F(FeatureSources, ABlacksmithMaterialKeepsItsWholeHintAndTheRowReadLast) {
    // Material 9 is used by items 1 and 2 with different hints and counts. Item 3 needs no
    // material at all.
    const TableValue shop = converted("blacksmithshop",
                                      "<produce><level id='20'>"
                                      "<item id='1' exp='3'><good id='9' count='1'>\n\t\tfirst</good>"
                                      "<good id='8'/></item>"
                                      "<item id='2'><good id='9' count='2' type='4' value='5'>"
                                      "\n\t\tA&lt;br&gt;&lt;font color='#66ff33'&gt;B&lt;/font&gt;\n\t"
                                      "</good></item><item id='3'/></level></produce>");
    EXPECT_EQ(shop["produce_level"][20], table("{ item = { 1, 2, 3 } }"));
    // An item lists its materials by id in the order of the file, 9 before 8. Their details are
    // stored once, in produce_good.
    EXPECT_EQ(shop["produce_item"][1], table("{ id = 1, exp = 3, needlvl = 0, good = { 9, 8 } }"));
    EXPECT_EQ(shop["produce_item"][3]["good"], table("{}"));
    // The hint keeps the file's indentation and markup; the row read last wins.
    EXPECT_EQ(shop["produce_good"][9]["text"], "\n\t\tA<br><font color='#66ff33'>B</font>\n\t");
    // The count and the value come from the same row as the hint, the one under item 2.
    EXPECT_EQ(shop["produce_good"][9]["count"], 2);
    EXPECT_EQ(shop["produce_good"][9]["value"], 5);
    // A source without <upgrade> gives no such member, so the game's own reading has to do without
    // it.
    EXPECT_TRUE(shop["upgrade_level"].isNothing());

    // The other way round: only <upgrade> is there, and the three tables that come from <produce>
    // are left out together.
    const TableValue bare = converted("blacksmithshop", "<upgrade><level id='1' exp='7'/></upgrade>");
    EXPECT_EQ(bare["upgrade_level"], table("{ [1] = { exp = 7 } }"));
    for (const char* member : {"produce_level", "produce_item", "produce_good"}) {
        EXPECT_TRUE(bare[member].isNothing()) << member;
    }
}

TEST_F(FeatureSources, ABattlefieldMergesItsGroupsAndTreasuresGoByPosition) {
    // NPC 3 stands in two groups of the same battlefield, which brings out how the groups are
    // merged.
    const TableValue treasures = converted("treasure", R"(<first id="8"/><second id="9"><guard id="1"><reward/>
        <area><player_origin left="4"/><battle_field/><npc_origin/></area>
        <groups><a><npc id="3" name="early"/></a><b><npc id="3" name="late" model="106"/></b></groups>
        </guard></second>)");
    // The source calls this treasure 9, but both its key and its id are 2, its position among the
    // children.
    EXPECT_EQ(treasures[2]["id"], TableValue(2));
    // The sides of an area are stored flat, as the name of the element, an underscore and the
    // side.
    EXPECT_EQ(treasures[2]["guard"][1]["player_origin_left"], TableValue(4));
    // The groups are merged into one list by NPC id, so the later one replaces the earlier. The
    // model is kept as a text.
    EXPECT_EQ(treasures[2]["guard"][1]["npcList"], table(R"({ [3] = {id = 3, name = "late", modelID = "106"} })"));
}

TEST_F(FeatureSources, DigLevelsStandBesideTheDigAndHuntPrizesShareTheirItems) {
    // There are two <items> sections, one inside <dig> and one beside it.
    const TableValue dig =
        converted("dig", R"(<dig goldIdentRatio="1.5"><identifyTypes><identifyType type="2" gold="9"/>
        </identifyTypes><items><level id="5"/></items></dig><items><level id="1" item_id="8" type="2"/></items>)");
    EXPECT_EQ(dig["fGoldIdentRatio"], 1.5);
    EXPECT_EQ(dig["kIdentify"][2]["gold"], 9);
    // These come from the section beside the dig; level 5, which stands inside it, is not taken.
    EXPECT_EQ(dig["kItems"], table("{ { id = 1, item_id = 8, type = 2 } }"));
    EXPECT_TRUE(
        converted("dig", "<dig goldIdentRatio=''><identifyTypes/></dig><items/>")["fGoldIdentRatio"].isNothing());

    // Two rows share the id 2 and two share the item 40, so it shows which of the two numbers is
    // used as a key where.
    const TableValue hunt = converted("fossickItem", R"(<boxes><box type="3" quality="2"><items>
        <item id="1" item_id="40" count="1"/><item id="2" item_id="40" count="2"/><item id="2" item_id="41"/>
        </items></box><box type="4"><items/></box></boxes><grow><growway type="2" costGold="10"/></grow>)");
    // The pictures go by the row's id. The second row with id 2 replaces the first, so item 40
    // keeps the count 1 of row 1, and item 41 has no count and gets 0.
    EXPECT_EQ(hunt["rewardPic"][3], table("{ { itemId = 40, itemCount = 1 }, { itemId = 41, itemCount = 0 } }"));
    // The items go by item_id and hold that same id, so an item given twice appears once.
    EXPECT_EQ(hunt["rewardItem"][3], table("{ [40] = 40, [41] = 41 }"));
    EXPECT_EQ(hunt["rewardItem"][4], table("{}"));
    // The cost is stored straight under the type of the way.
    EXPECT_EQ(hunt["costGold"][2], 10);
}

TEST_F(FeatureSources, TheIntruderMapKeepsItsPricesPlainAndItsSoldiersByType) {
    const TableValue intruder = converted("intruder", R"(<revival gold="5"/>
        <area><player_origin right="412"/><battle_field/><npc_origin bottom="666"/></area>
        <beacon first_gold="200" gold="150"/>
        <npc_types><a type="4" name="scout" model="1060191"/><b type="6" model="7"/></npc_types>)");
    // The revival price is the number itself, while the beacon with its two prices is a table.
    EXPECT_EQ(intruder["revival"], TableValue(5));
    EXPECT_EQ(intruder["beacon"], table("{ first_gold = 200, gold = 150 }"));
    // The member is spelt aera although the element is <area>, so code that looks it up must use
    // this spelling.
    EXPECT_EQ(intruder["aera"]["player_origin_right"], TableValue(412));
    EXPECT_EQ(intruder["aera"]["npc_origin_bottom"], TableValue(666));
    // Soldiers go by type, whatever their element is called. Their id is 1 in both rows, although
    // the source gives none, and the model is a number.
    EXPECT_EQ(
        intruder["npcList"],
        table(R"({ [4] = {id = 1, name = "scout", modelID = 1060191}, [6] = {id = 1, name = "", modelID = 7} })"));

    const TableValue wrest = converted("wrest", R"(<city id="9" bg="b"><reward money="3"/>
        <area><player_origin/><battle_field top="2"/><npc_origin/></area>
        <groups><group id="40"><npc id="1" model="x"/></group></groups></city>)");
    EXPECT_EQ(wrest[9]["battle_field_top"], TableValue(2));
    EXPECT_EQ(wrest[9]["reward"], table("{ money = 3, prestige = 0 }"));
    // Here the NPC goes by its id and the model is a text, so "x" is kept as it is.
    EXPECT_EQ(wrest[9]["npcList"], table(R"({ [1] = {id = 1, name = "", modelID = "x"} })"));
}

TEST_F(FeatureSources, EstateTextsKeepTheirMarkupAndOnlyResultsAreKeyedByNumber) {
    const TableValue texts = converted("MountainVilla", R"(<language>
        <Result><info id="1" vlue="{0} won"/></Result>
        <execresult><info id="clear_booths_money" vlue="a&lt;br&gt;b"/></execresult>
        <exectip><info id="1" vlue="tip"/></exectip>
        <updatelevel><Level lev="2"><x vlue="one"/><y vlue="two"/><x vlue="three"/></Level>
            <MiniLevel lev="2" info="short"/><condition need1="n"/><updatecondition condition="c"/></updatelevel>
        <Slavey><updateinfo leading="3"><info level="1" value="up"/></updateinfo>
            <roletalk><dalliance_1 value="d"/><chat value="c1"/><chat value="c2"/></roletalk>
            <info id="7" vlue="servant"/></Slavey>
        <wing><info id="1" value="w"/></wing></language>)");
    // The results use the number 1 as key. The other sections keep their ids as texts, even those
    // that look like numbers, so "1" and "7" below are compared through set() with a text.
    EXPECT_EQ(texts["Result"], TableValue::table().set(1, "{0} won"));
    EXPECT_EQ(texts["execresult"]["clear_booths_money"], TableValue("a<br>b"));
    EXPECT_EQ(texts["exectip"], TableValue::table().set("1", "tip"));
    EXPECT_EQ(texts["wing"], TableValue::table().set("1", "w"));
    EXPECT_EQ(texts["Slavey_info"], TableValue::table().set("7", "servant"));
    // The texts form a list in the order of the file, whatever their elements are called: <y>
    // between two <x> stands at 2.
    EXPECT_EQ(texts["updatelevel"]["Level"][2], table(R"({ "one", "two", "three" })"));
    // The leading attribute stands beside the texts, which go by level.
    EXPECT_EQ(texts["Slavey_updateinfo"], table(R"({ [1] = "up", leading = 3 })"));
    // The talk itself is stored as an empty table. Its lines stand in separate members, one per
    // kind, and the underscore of dalliance_1 is not in the name.
    EXPECT_EQ(texts["Slavey_roletalk"], table("{}"));
    EXPECT_EQ(texts["Slavey_roletalk_dalliance1"], table(R"({ "d" })"));
    EXPECT_EQ(texts["Slavey_roletalk_chat"], table(R"({ "c1", "c2" })"));
    // The sections are read in the file's order: a source that lacks several is refused for the first.
    EXPECT_THAT([&] { converted("MountainVilla", "<language/>"); }, failsWith("the child <Result> is missing"));
    // <updatelevel>, <Slavey> and <wing> are all missing, and the first of them is reported.
    EXPECT_THAT([&] { converted("MountainVilla", "<language><Result/><execresult/><exectip/></language>"); },
                failsWith("the child <updatelevel> is missing"));

    // The goods go by id, which may be 0, and the places of the NPC by level_id, so they may have
    // gaps.
    const TableValue shop = converted("dailyCommodity", R"(<items><good id="0" item_id="5" cur_sell_gold="9"/></items>
        <npc id="3" name="m"><p level_id="1" x="10" y="20"/><p level_id="4" x="1"/></npc>)");
    EXPECT_EQ(shop["itemList"][0]["item_id"], TableValue(5));
    EXPECT_EQ(shop["itemList"][0]["cur_sell_gold"], TableValue(9));
    EXPECT_EQ(shop["npc"]["pos"], table("{ [1] = {x = 10, y = 20}, [4] = {x = 1, y = 0} }"));
    // Sections with no entries are kept, empty.
    EXPECT_EQ(converted("dailyCommodity", R"(<items/><npc id="3" name="m"/>)")["npc"]["pos"], table("{}"));
    // The least that is accepted: the sections are there but hold nothing.
    const TableValue bare = converted("MountainVilla", R"(<language><Result/><execresult/><exectip/>
        <updatelevel><condition/><updatecondition/></updatelevel><Slavey><updateinfo/><roletalk/></Slavey><wing/>
        </language>)");
    EXPECT_EQ(bare["execresult"], table("{}"));
    EXPECT_EQ(bare["Slavey_roletalk_chat"], table("{}"));
    EXPECT_EQ(bare["updatelevel"]["Level"], table("{}"));
}

TEST_F(FeatureSources, OnlyTheAlliancesOwnScenesHaveGuardsAndTheSealKeepsItsValuesAsTexts) {
    std::string scenes;
    // The four scenes have the same content and differ only in their id, so any difference in the
    // table comes from the id.
    for (int id = 1; id <= 4; ++id) {
        scenes += fmt::format(R"(<scene id="{}"><land_zone/><entries><e x="1"/><e x="2"/></entries><dispatchs/>
            <materials value="5"><m id="8"/></materials><guards><g id="1"/><g id="2"/><g id="3"/></guards>
            <envoys><e id="11101" name="envoy"/></envoys></scene>)",
                              id);
    }
    const TableValue league = converted("league", fmt::format(R"(<scenes exit_alli_cost="100">{}</scenes><tasks/>
        <seal startTime="20:30" duration="1800"><score/><sealNTF/><sealRewards>
            <rewards rank="10"><reward id="2" money="50"/></rewards>
            <rewards rank="1"><reward id="1"><items><item id="7" count="2"/><item id="9"/></items></reward></rewards>
        </sealRewards></seal>)",
                                                              scenes));
    EXPECT_EQ(league["exit_alli_cost"], TableValue(100));
    // Scenes 1 to 3 keep their guards and envoys.
    for (int id = 1; id <= 3; ++id) {
        EXPECT_EQ(std::ssize(league["scene"][id]["guards"].pairs()), 3) << id;
        EXPECT_EQ(league["scene"][id]["envoys"][11101]["name"], TableValue("envoy")) << id;
    }
    // Scene 4 had the same guards and envoys in its source, and both are dropped. Its id is only
    // the key, here as in the other tables that do not repeat it.
    const TableValue& border = league["scene"][4];
    EXPECT_TRUE(border["guards"].isNothing());
    EXPECT_TRUE(border["envoys"].isNothing());
    EXPECT_TRUE(border["id"].isNothing());
    // The value attribute of <materials> is stored on the scene itself.
    EXPECT_EQ(border["materials_value"], TableValue(5));
    EXPECT_EQ(std::ssize(border["entries"].pairs()), 2);
    const TableValue& seal = league["seal"];
    EXPECT_EQ(seal["startTime"], TableValue("20:30"));
    // The duration stays a text even though it is all digits, unlike the numbers in the seal's
    // rewards below.
    EXPECT_EQ(seal["duration"], TableValue("1800"));
    // The rewards go by rank, so 10 is a key although only two ranks are given and it comes first
    // in the file.
    EXPECT_EQ(seal["sealRewards"]["rewards"][10], table("{ id = 2, money = 50, gold = 0, prestige = 0 }"));
    // The reward of rank 1 lists items 7 and 9, and only the first is kept, as a table and not as
    // a list.
    EXPECT_EQ(seal["sealRewards"]["rewards"][1]["item"], table("{ id = 7, quality = 0, count = 2 }"));

    const TableValue chat = converted("chat", R"(<configs><specialTitles><t id="0" name="gm" color="#ff0000"/>
        </specialTitles></configs><expressions><f id="3" code="/smile:03"/></expressions>)");
    // The title may have the id 0, and its colour stays a text.
    EXPECT_EQ(chat["title"][0]["color"], TableValue("#ff0000"));
    EXPECT_EQ(chat["expression"][3]["code"], TableValue("/smile:03"));

    // The NPCs stand in two groups, with ids 1 and 5 in one and 6 in the other.
    const TableValue cities = converted("citywar", R"(<citys><city id="2"><fort pk_hp="9"/><reward/>
        <area><attack_origin left="3"/><battle_field/><defence_origin/></area>
        <groups><g id="1"><n id="1"/><n id="5"/></g><g id="2"><n id="6" model="12"/></g></groups></city></citys>)");
    const TableValue& city = cities["citys"][2];
    EXPECT_EQ(city["pk_hp"], TableValue(9));
    EXPECT_EQ(city["attack_origin_left"], TableValue(3));
    EXPECT_EQ(city["npcList"][6]["modelID"], TableValue("12"));
    // The groups are merged into one list by NPC id, which gives 2 + 1 = 3 entries.
    EXPECT_EQ(std::ssize(city["npcList"].pairs()), 3);
    // The city lacks both <reward> and <area>, and the reward is asked for first.
    EXPECT_THAT([&] { converted("citywar", "<citys><city id='2'><fort/><groups/></city></citys>"); },
                failsWith("the child <reward> is missing"));

    // An alliance task names its reward by id only, so the rewards convert on their own.
    const TableValue rewards = converted("reward", R"(<reward id="3" comment="12" money="500" gang_contris="7"
        is_gang_add="1"/><other id="9" prestige="20"/>)");
    // The comment is a text even when it consists of digits.
    EXPECT_EQ(rewards[3]["comment"], TableValue("12"));
    EXPECT_EQ(rewards[3]["money"], TableValue(500));
    EXPECT_EQ(rewards[3]["gang_contris"], TableValue(7));
    EXPECT_EQ(rewards[3]["is_gang_add"], TableValue(1));
    EXPECT_TRUE(rewards[3]["id"].isNothing());
    // Rows go by id whatever their element is called, so <other> counts as a reward.
    EXPECT_EQ(rewards[9]["prestige"], TableValue(20));
    EXPECT_EQ(converted("reward", ""), table("{}"));
}

TEST_F(FeatureSources, ASourceThatLacksSeveralPartsIsRefusedForTheFirstInItsFile) {
    // Most fields of a case read straight across: the source, its XML and the child that the error
    // has to name.
    const struct {
        std::string_view source, xml, missing;
    } cases[] = {
        {"dailyCommodity", "", "<items>"},
        {"firstRecharge", "<time/>", "<notificatioan>"},
        {"topvip", "", "<bonus>"},
        {"dailytask", "", "<refreshs>"},
        {"subtask", "<tasks><task id='1'><rewards/></task><task id='2'/></tasks>", "<triggers>"},
        {"driftwar", "<scenes><scene id='1'/></scenes>", "<reward>"},
        {"fossickItem", "<boxes><box/></boxes>", "<items>"},
        {"league", "<scenes><s id='1'><land_zone/><entries/><materials/></s></scenes>", "<guards>"},
        {"league", "<scenes><s id='4'><land_zone/><entries/><materials/></s></scenes>", "<dispatchs>"},
    };
    // The two league cases have the same scene content but different ids. Scene 1 is refused for
    // its missing guards, while scene 4 has none to look for and is refused for <dispatchs>.
    for (const auto& [source, xml, missing] : cases) {
        EXPECT_THAT([&] { converted(source, xml); }, failsWith(fmt::format("the child {} is missing", missing)))
            << source << ": " << xml;
    }
}

TEST_F(FeatureSources, TravelStoresNoEmptyLists) {
    // The second grid has an empty <npcs>, and the first item carries a probability of 0.5, two
    // details that the expected tables turn on.
    const TableValue travel = converted("travel", R"(
        <grids><rewards/><grid id="1" type="3"/><grid id="1" type="7"><npcs/></grid></grids>
        <rewards id="2"><reward probability="0.25"><items><gem id="5" count="1" probability="0.5"/><item id="6"/></items>
        </reward></rewards>)");
    // A later grid of the same id replaces the earlier; a reward's items are all the children of its list.
    EXPECT_EQ(travel["grids"], table("{ grid = { {type = 7, battleBgId = 0, rewardsId = 0, digRewardsId = 0} } }"));
    // The reward's own probability keeps its fraction, 0.25, but that of an item is a whole
    // number, so 0.5 becomes 0.
    EXPECT_EQ(travel["rewards"][2]["reward"][1],
              table("{ money = 0, antecedent = 0, probability = 0.25,"
                    "  items = { {id = 5, count = 1, probability = 0}, {id = 6, count = 0, probability = 0} } }"));

    // An NPC's sections are kept once present, even empty; an outcome's chance is a whole number.
    const TableValue npc = converted("travel", R"(<grids><grid id="1"><npcs><npc id="3"><rewards/><groups/></npc>
        <npc id="4"><rewards><fail><reward probability="1.5"/></fail></rewards></npc></npcs></grid></grids>)")
        ["grids"]["grid"][1]["npc"];
    // Both sections of NPC 3 are in the source, so they are stored although they are empty.
    EXPECT_EQ(npc[3]["rewards"], table("{}"));
    EXPECT_EQ(npc[3]["groups"], table("{}"));
    // The outcome holds a list of rewards, and the probability 1.5 is cut to 1.
    EXPECT_EQ(npc[4]["rewards"],
              table("{ fail = { reward = { {exp = 0, money = 0, antecedent = 0, probability = 1} } } }"));
}

TEST_F(FeatureSources, ActivenessTakesOnlyItsNamedRowsAndKeysChestItemsById) {
    const TableValue activeness = converted("activeness", R"(
        <tasks><task id="2" name="A" maxTimes="3" rewardScore="5" tip=""/><note id="9"/></tasks>
        <types><type id="1" name="T">1,2,3,4</type></types>
        <rewards><reward id="1" needScore="20" money="7" prestige="8">
          <items><item id="5" count="1"/><item id="5" quality="2" count="3"/></items></reward>
          <reward id="2" needScore="40"/></rewards>)");
    // The <note> is skipped. Both items of the first chest have the id 5, so the second replaces
    // the first and the count is 3. An item repeats its id inside the row, whereas tasks, types
    // and rewards do not, and a chest without items gets an empty table.
    EXPECT_EQ(activeness, table(R"({
        task = { [2] = { name = "A", maxTimes = 3, rewardScore = 5, tip = "" } },
        type = { { name = "T", str = "1,2,3,4" } },
        reward = { { needScore = 20, money = 7, prestige = 8, item = { [5] = { id = 5, quality = 2, count = 3 } } },
                   { needScore = 40, money = 0, prestige = 0, item = {} } } })"));
    EXPECT_EQ(converted("activeness", "<tasks/><types/><rewards/>"), table("{ task = {}, type = {}, reward = {} }"));
    // An empty section is fine, as the line above shows, but a missing one is refused.
    EXPECT_THAT([&] { converted("activeness", "<tasks/><types/>"); }, failsWith("<rewards>"));
}

TEST_F(FeatureSources, TitlesTrainingAndCostumesKeepTheirTextsAndKeyBreakthroughsByLevel) {
    // A type without titles keeps an empty list, and the icon stays a text.
    EXPECT_EQ(converted("titles", R"(<types><t id="3" name="A"><titles/></t>
        <t id="4" name="B"><titles><x id="7" icon="1320178" desc="D"/></titles></t></types>)"),
              table(R"({ [3] = { name = "A", titles = {} },
                         [4] = { name = "B", titles = { [7] = { icon = "1320178", desc = "D" } } } })"));

    const TableValue training = converted("training", R"(<items><b id="2" modelid="5" normalexp="6"/></items>
        <positions><p id="1"><levels>10,20</levels><breachs info="S">
          <b level="60" count="2" info="T"><attries><a id="4" value="15"/></attries></b>
          <b level="30" useitemid="2"><attries/></b></breachs>
          <attries><a id="4">1,2,3</a></attries></p></positions>)");
    // The training values that the source leaves out are 0.
    EXPECT_EQ(training["items"],
              table("{ [2] = { modelid = 5, normalexp = 6, smallcritexp = 0, smallcritprob = 0 } }"));
    const TableValue& position = training["positions"][1];
    EXPECT_EQ(position["levels"], TableValue("10,20"));
    // On the position itself an attribute's values are the text of its element. In a breakthrough
    // they come from the value attribute and are numbers, so [4] = 15 there.
    EXPECT_EQ(position["attries"], table(R"({ [4] = "1,2,3" })"));
    // The info of the whole section stands beside the breakthroughs, which go by level, 60 and 30.
    // Each of them may have an info of its own.
    EXPECT_EQ(position["breachs"]["info"], TableValue("S"));
    EXPECT_EQ(position["breachs"][60]["attries"], table("{ [4] = 15 }"));
    EXPECT_EQ(position["breachs"][60]["info"], TableValue("T"));
    EXPECT_EQ(position["breachs"][30]["useitemid"], TableValue(2));
    // The position has its levels and breakthroughs but no attributes, and the error names the
    // missing element.
    EXPECT_THAT([&] { converted("training", "<items/><positions><p id='1'><levels/><breachs/></p></positions>"); },
                failsWith("<attries>"));

    // Both costumes have the id 1 and the later one replaces the earlier as a whole. The time and
    // the attribute values are texts, so "-1" and "0.05" are kept as written, while modal is a
    // number.
    EXPECT_EQ(
        converted("fashion", R"(<fashions>
        <f id="1" modal="2" time="5"><attries/></f>
        <f id="1" modal="3" iconmale="m" iconfemale="f" time="-1" info="I"><attries><a id="6" value="0.05"/></attries></f>
        </fashions>)"),
        table(
            R"({ { modal = 3, iconmale = "m", iconfemale = "f", time = "-1", info = "I", attries = { [6] = "0.05" } } })"));
}

// One reward used in three places of the next test. It has two items, of which only the first may
// reach the table.
constexpr std::string_view MINE_REWARD =
    "<reward exp='1' probability='5'><items><item id='7' count='2'/><item id='8'/>"
    "</items></reward>";

TEST_F(FeatureSources, AMineRewardHoldsOnlyItsFirstItemAndAreasGoByTheirIds) {
    // The format string repeats {0}, so success, fail and the material all get the same reward.
    const TableValue mine = converted(
        "mineBattle",
        fmt::format("<categories><c id='1' minLvl='30'><rewards><success>{0}</success><fail>{0}</fail></rewards></c>"
                    "</categories><scene bg='5' width='9'><road>0,0,9,9;1,1,2,2</road><entryAreas><a id='1' x='3'/>"
                    "<a id='1' x='4'/></entryAreas><materialAreas><a id='2' w='6'><materialRates/></a><a id='3'>"
                    "<materialRates><r type='1' rate='600'/><r type='2' rate='400'/></materialRates></a>"
                    "</materialAreas></scene><materials><m type='2' source='s' score='3'><rewards>{0}</rewards></m>"
                    "</materials>",
                    MINE_REWARD));
    // Item 8 is missing and item is a plain table, not a list. The amounts that the source does
    // not give are 0.
    const TableValue reward = table(
        "{ reward = { exp = 1, money = 0, antecedent = 0, probability = 5, item = { id = 7, quality = 0, count = 2 } } "
        "}");
    EXPECT_EQ(mine["categories"][1]["success"], reward);
    EXPECT_EQ(mine["categories"][1]["fail"], reward);
    EXPECT_EQ(mine["scene"]["road"], TableValue("0,0,9,9;1,1,2,2"));
    // Both entry areas have the id 1 and the later one, with x = 4, wins.
    EXPECT_EQ(mine["scene"]["entryArea"], table("{ { id = 1, x = 4, y = 0, w = 0, h = 0 } }"));
    // An area without rates keeps an empty table.
    EXPECT_EQ(mine["scene"]["materialAreas"][2]["materialRates"], TableValue::table());
    EXPECT_EQ(mine["scene"]["materialAreas"][3]["materialRates"],
              table("{ { type = 1, rate = 600 }, { type = 2, rate = 400 } }"));
    // A material holds the reward directly, while an outcome above wraps it in a member called
    // reward; hence the extra step into the expected table.
    EXPECT_EQ(mine["materials"][2]["reward"], reward["reward"]);
    EXPECT_EQ(mine["materials"][2]["type"], TableValue(2));
}

TEST_F(FeatureSources, TheChampionshipCountsItsShopAndOnlyItsLaterStagesDescribeTheirStart) {
    std::string shop;
    // Makes 33 shop rows whose item_id equals their position, so that a wrong place shows at once.
    for (int row = 1; row <= 33; ++row) shop += fmt::format("<i item_id='{}' champion_cost='5'/>", row);
    const TableValue champion = converted(
        "champion",
        "<time><ntfs><n id='4' day_of_week='5' hour='20' msg='M'/></ntfs><apply comment='A' cost='9'>"
        "<start day_of_week='0' des='x'/><end hour='1' des='E'/></apply><elemination comment='B'><start des='S'/>"
        "<interval min='3'/></elemination><promotion player_count='8'><start/><interval sec='7'/></promotion></time>"
        "<exchangeItems>" +
            shop + "</exchangeItems>");
    EXPECT_EQ(champion["ntfs"], table(R"({ [4] = { day_of_week = 5, hour = 20, min = 0, sec = 0, msg = "M" } })"));
    // The start had des='x' in its source and it is not stored, whereas the end keeps its E. Times
    // that are not given are 0, including the day of the end.
    EXPECT_EQ(champion["apply"], table(R"({ comment = "A", cost = 9,
        applyStart = { day_of_week = 0, hour = 0, min = 0, sec = 0 },
        applyEnd = { day_of_week = 0, hour = 1, min = 0, sec = 0, des = "E" } })"));
    // In this stage the start does keep its description, unlike the start of the application.
    EXPECT_EQ(champion["elemination"]["eleminationStart"]["des"], TableValue("S"));
    // An interval has hours, minutes and seconds but no day of the week.
    EXPECT_EQ(champion["elemination"]["eleminationInterval"], table("{ hour = 0, min = 3, sec = 0 }"));
    EXPECT_EQ(champion["promotion"]["player_count"], TableValue(8));
    EXPECT_EQ(champion["promotion"]["promotionInterval"]["sec"], TableValue(7));
    // The number of rows is stored beside the list and has to agree with its size.
    EXPECT_EQ(champion["exchangeItemsCount"], TableValue(33));
    EXPECT_EQ(champion["exchangeItems"].pairs().size(), 33u);
    EXPECT_EQ(champion["exchangeItems"][33],
              table("{ item_id = 33, count = 0, quality = 0, champion_cost = 5, promotion_cost = 0, ntf = 0 }"));
}

TEST_F(FeatureSources, HallOfFameItemsCountFromZeroAndOnlySingleRewardsLogTheirItems) {
    const TemporaryFolder logFolder;
    // Has to come before the conversion, as the log lines are written while the source is
    // converted.
    setLogFile(logFolder.path() / "log");
    // The module is named in lower case, its source file not.
    const std::string_view xml = R"(<levels><l id="1" percent="50"/><l id="2" percent="100"/></levels>
        <single_rewards><s id="1"><reward money="3"><items><i id="4" quality="1" count="2"/><i id="5"/><i id="6"/>
        </items></reward></s></single_rewards>
        <pk_rewards><p id="1" score="10"><rewards><reward money="2"><items/></reward></rewards></p>
        <p id="2" score="20"><rewards><reward><items><i id="9"/></items></reward></rewards></p></pk_rewards>)";
    // converted() writes pkelite.xml, so the file with the other spelling is written here. Both
    // hold the same XML, which makes the result the same on a file system that does not tell upper
    // and lower case apart.
    write("pkElite", xml);
    const TableValue fame = converted("pkelite", xml);
    // The log is turned away from the file before the file is read.
    setLogFile("");

    EXPECT_EQ(fame["levels"], table("{ { id = 1, percent = 50 }, { id = 2, percent = 100 } }"));
    // The items count from 0, so the three stand at 0, 1 and 2, while the levels above start at 1.
    EXPECT_EQ(fame["single_rewards"][1]["items"][0], table("{ id = 4, quality = 1, count = 2 }"));
    EXPECT_EQ(fame["single_rewards"][1]["items"][2], table("{ id = 6, quality = 0, count = 0 }"));
    EXPECT_EQ(fame["single_rewards"][1]["money"], TableValue(3));
    // The money and the items of the inner reward are stored on the row itself, beside its score.
    EXPECT_EQ(fame["pk_rewards"][1], table("{ id = 1, score = 10, money = 2, items = {} }"));
    EXPECT_EQ(fame["pk_rewards"][2]["items"], table("{ [0] = { id = 9, quality = 0, count = 0 } }"));

    const std::string log = readFile(logFolder.path() / "log").value();
    // Three items are logged as 2, which is the last index of a list that counts from 0.
    EXPECT_THAT(log, testing::HasSubstr("itemsCount=2\n"));
    EXPECT_THAT(log, testing::HasSubstr("item.id=4, item.quality=1, item.count=2\n"));
    // Item 9 belongs to a <pk_rewards> row, and those do not log their items.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("item.id=9")));
    // The positions in the text show the order of the sections: the items are logged after the
    // heading of the single rewards and before that of the others.
    EXPECT_LT(log.find("single_rewards="), log.find("itemsCount="));
    EXPECT_LT(log.find("itemsCount="), log.find("pk_rewards="));
}

TEST_F(FeatureSources, OfflineTiersKeepEveryRewardAndPrestigeGoodsKeepEveryRow) {
    // The limits are attributes of the root element, which write() fills from rootValues.
    rootValues = R"(minOfflineHours="72" maxOfflineHours="480")";
    // Both rows have the id 2 although their elements differ. The later one replaces the earlier
    // with its rewards, so the list is empty and the two earlier rewards are gone.
    EXPECT_EQ(converted("offlineReward", R"(<tier id="2" vipLvl="1" multiple="2"><rewards>
        <r><items><i id="5" count="3"/><i id="4"/></items></r><r><items/></r></rewards></tier>
        <other id="2" vipLvl="3" multiple="4"><rewards/></other>)"),
              table("{ minOfflineHours = 72, maxOfflineHours = 480, offlineReward = "
                    "{ [2] = { id = 2, vipLvl = 3, multiple = 4, reward = {} } } }"));
    // The rewards and their items keep the order of the file, item 5 before item 4, and a reward
    // without items still takes its place.
    EXPECT_EQ(converted("offlineReward", R"(<t id="1"><rewards><r><items><i id="5" count="3"/><i id="4"/></items></r>
        <r><items/></r></rewards></t>)")["offlineReward"][1]["reward"],
              table("{ { item = { { id = 5, count = 3 }, { id = 4, count = 0 } } }, { item = {} } }"));
    // An empty <items> is accepted above, but a reward without the element is refused.
    EXPECT_THAT([&] { converted("offlineReward", R"(<t id="1"><rewards><r/></rewards></t>)"); }, failsWith("<items>"));

    // The next source takes nothing from the root element, so the limits are cleared.
    rootValues = "";
    // Rows go by position and not by item_id, so both offers of item 7 are kept. The element's
    // name does not matter.
    EXPECT_EQ(converted("prestExchange", R"(<exchangeItems><g item_id="7" need="900" cost="5"/>
        <h item_id="7" count="1" quality="4" need="100" cost="2"/></exchangeItems>)"),
              table("{ { item_id = 7, count = 0, quality = 0, need = 900, cost = 5 }, "
                    "{ item_id = 7, count = 1, quality = 4, need = 100, cost = 2 } }"));
    EXPECT_THAT([&] { converted("prestExchange", "<items/>"); }, failsWith("<exchangeItems>"));
}

TEST_F(FeatureSources, TheHuntBirdLoadsSortedWithTheQualityOfItsRankRewards) {
    // An empty source is accepted. It gives the plain numbers as 0 and an empty score list, and
    // leaves out the other parts.
    EXPECT_EQ(converted("huntBirds", ""), table("{ maxBirdGoup = 0, refreshCD = 0, price = 0, rankMinScore = {} }"));

    const std::string sections = R"(
        <birds><bird type="1" needHuntLvl="5"/><bird type="2" needHuntLvl="1"/></birds>
        <ranks><rank><rewards><reward><items><item id="9" quality="4" probability="1"/></items></reward></rewards></rank></ranks>)";
    // The member called probability holds the quality from the source, 4, and not the probability,
    // 1.
    EXPECT_EQ(converted("huntBirds", sections)["ranks"][1]["item"],
              table("{ {itemId = 9, count = 0, probability = 4} }"));

    install("huntBirds", sections);
    // Bird 2 is written second but needs the lower level, 1 against 5, and stands at key 1 after
    // loading.
    EXPECT_EQ(g_huntBird->birds.at(1).birdType, 2);
    // The loaded structure calls the number quality, which is what the source meant by it.
    EXPECT_EQ(g_huntBird->ranks.at(1).item.at(0).quality, 4);
}

TEST_F(FeatureSources, TheHuntBirdTestsEachPartAndSplitsScoresOnlyAtACommaAndABlank) {
    // The three areas have no bird group, a group without birds, and a group with one bird.
    const TableValue hunt = converted("huntBirds", R"(<arrows speed="4"/><birds><b type="3" killPro="0.5"/></birds>
        <areas><a lvl="2" exp="100"/><a lvl="3"><birdGroup id="6"/></a><a><birdGroup id="7">
          <g id="5" birdType="3" count="2" pro="0.25" goldPro="0.5"/></birdGroup></a></areas>
        <shop><s itemID="8" itemId="9" stone2="40"/></shop><ranks><r minRank="1"/></ranks>)");
    EXPECT_EQ(hunt["arrows"], table("{ speed = 4 }"));
    // A bird without items keeps an empty table.
    EXPECT_EQ(hunt["birds"][1]["item"], TableValue::table());
    EXPECT_EQ(hunt["birds"][1]["killPro"], TableValue(0.5));
    // Without the element the member is missing; an empty group, as in area 2, has its id but no
    // bird member.
    EXPECT_TRUE(hunt["areas"][1]["birdGroup"].isNothing());
    EXPECT_EQ(hunt["areas"][2]["birdGroup"], table("{ id = 6 }"));
    // The birds of a group go by their id, 5 here, and their chances keep their fractions.
    EXPECT_EQ(hunt["areas"][3]["birdGroup"]["bird"],
              table("{ [5] = { birdType = 3, count = 2, pro = 0.25, goldPro = 0.5 } }"));
    // The row carries both itemID="8" and itemId="9". The value is taken from itemID and stored as
    // itemId.
    EXPECT_EQ(hunt["shop"], table("{ { itemId = 8, quality = 0, stone1 = 0, stone2 = 40, max = 0 } }"));
    // A rank stores only what its source gives, so nothing is filled in with 0 here.
    EXPECT_EQ(hunt["ranks"], table("{ { minRank = 1 } }"));

    rootValues = R"(rankMinScore="5000, 4000, 30")";
    EXPECT_EQ(converted("huntBirds", "")["rankMinScore"], table(R"({ "5000", "4000", "30" })"));
    // A comma alone does not separate, so "5000,4000" stays one text, and the empty rest after the
    // last separator is dropped.
    rootValues = R"(rankMinScore="5000,4000, ")";
    EXPECT_EQ(converted("huntBirds", "")["rankMinScore"], table(R"({ "5000,4000" })"));
}

}  // namespace
}  // namespace ink::test
