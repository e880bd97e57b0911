#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_workshop.h"
#include "tests/converter/SourceTest.h"

namespace ink::test {
namespace {

using FeatureSources = SourceTest;

TEST_F(FeatureSources, HeartMethodListsLoseTheirBlanksAndStepsCountFromZero) {
    const TableValue methods = converted("xinfa", R"(
        <xinfa id="4">
            <skills><skill id="0"> 1,
                2 </skill></skills>
            <triggers><trigger level="5" type="10" val="0.15"/><trigger level="10" type="2" val="x"/></triggers>
            <values> 3,
                4 </values>
        </xinfa>
        <advances/>)");
    EXPECT_EQ(methods[4]["skil"][0], TableValue("1,2"));
    EXPECT_EQ(methods[4]["xmlValue"], TableValue("3,4"));
    EXPECT_EQ(methods[4]["trigger"],
              table("{ level = {[0] = 5, [1] = 10}, type = {[0] = 10, [1] = 2}, val = {[0] = 0.15} }"));
    EXPECT_EQ(methods["advances"], table("{}"));
}

TEST_F(FeatureSources, TheFirstCrystalAndAllButTheSecondChapterAreSkipped) {
    const TableValue stones = converted("suitStone", R"(
        <crystals><crystal id="1"/><crystal id="2" name="b"/></crystals><effects/><stones/>
        <advances><advance preid="10" postid="15" itemid="7" count="3"/></advances>)");
    EXPECT_EQ(stones["crystals"], table(R"({ [2] = {name = "b", description = "", source = ""} })"));
    EXPECT_EQ(stones["advances"][10], table(R"({ postid = 15, itemid = 7, need_count = 3, description = "" })"));
    EXPECT_THAT([&] { converted("suitStone", "<crystals/><stones/>"); }, failsWith("the child <effects> is missing"));
    EXPECT_THAT([&] { converted("suitStone", "<crystals/><effects/>"); }, failsWith("the child <advances> is missing"));

    EXPECT_EQ(converted("rareTreasure", R"(<a id="1"/><b id="7" name="n"/><c id="3"/>)"),
              table(R"({ chapter = { [7] = {id = 7, name = "n", item = {}} } })"));
    EXPECT_THAT([&] { converted("rareTreasure", "<only/>"); }, failsWith("rareTreasure.xml"));
}

TEST_F(FeatureSources, ACalledSuitReplacesTheRewardSuitOfItsId) {
    const TableModule suits = moduleOf("pet_suit", R"(<buy/>
        <reward><suit id="5"><upgrades maxlevel="2"/></suit></reward>
        <call><suit id="5" title_id="plate"/></call>)");
    const TableValue& suit = suits.back().table[5];
    EXPECT_EQ(suit["title_id"], TableValue("plate"));
    EXPECT_TRUE(suit["upgrades"].isNothing());
}

std::string gangSource(std::string_view levelCosts, std::string_view effect = "1") {
    return fmt::format(R"(<config><create_cost>5000</create_cost><invist_time>soon</invist_time>
        <skill_levelup_cost count="2">10,20</skill_levelup_cost>
        <gang_levelup_cost count="3">{}</gang_levelup_cost></config>
        <skills def_ids="1, 2"><skill id="1"><effect>{}</effect></skill></skills>)",
                       levelCosts, effect);
}

TEST_F(FeatureSources, GangListsCountFromZeroAndLevelCostsAreSummed) {
    const TableValue gang = converted("gang", gangSource("50,100,150", "0.05, 0.1,20 1..5,7"));
    EXPECT_EQ(gang["kGangLvlupCost"], table("{ [0] = 0, [1] = 50, [2] = 150, [3] = 300 }"));
    EXPECT_EQ(gang["kSkillLvlupCost"], table("{ [0] = 0, [1] = 10, [2] = 20 }"));
    EXPECT_EQ(gang["skills"]["kSkillsInfo"][1]["kEffect"], table("{ [0] = 0, [1] = 0.05, [2] = 0.1, [3] = 20 }"));
    EXPECT_EQ(gang["skills"]["iDefSkillsCount"], TableValue(1));
    EXPECT_EQ(gang["create_cost"], TableValue(5000));
    EXPECT_TRUE(gang["invist_time"].isNothing());
}

TEST_F(FeatureSources, AGangCostListThatEndsEarlyIsAnError) {
    EXPECT_THAT([&] { converted("gang", gangSource("50, 100, 150")); }, failsWith("gang_levelup_cost"));
}

TEST_F(FeatureSources, BookHouseListsGoByIdAndAHouseWithoutAreasKeepsItsEllipse) {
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
    EXPECT_EQ(house["cd_total"], TableValue(60));
    EXPECT_EQ(house["dialog_head"], TableValue(12));
    EXPECT_EQ(house["kDrawLots"][1]["price"], TableValue(5));
    EXPECT_EQ(house["kDrawLots"][2]["id"], TableValue(2));
    EXPECT_EQ(house["kRewards"][1]["kTypes"][1]["kItems"], table("{ {id = 2}, {id = 3}, {id = 4} }"));
    EXPECT_EQ(house["iNpcGroupCount"], TableValue(1));
    EXPECT_EQ(house["iHouseCount"], TableValue(2));

    const TableValue& open = house["kHouses"][1];
    EXPECT_EQ(open["kAreas"], table("{}"));
    for (const auto& [field, value] :
         {std::pair{"enter_x", 3}, {"enter_y", 4}, {"area_px", 10}, {"area_py", 20}, {"area_a", 30}, {"area_b", 40}}) {
        EXPECT_EQ(open[field], TableValue(value)) << field;
    }
    EXPECT_EQ(house["kHouses"][2]["kAreas"][1]["r"], TableValue(9));
}

TEST_F(FeatureSources, GiftAttributesAndGoodsMayUseTheKeyZero) {
    const TableValue gifts = converted("firstRecharge", R"(
        <time above_money="9"><notificatioan content="{0}"/><rewards recruitTxt="r">
            <gift id="1" itemId="7"><a type="0" val="5"/><a type="1" val="6"/></gift><gift id="2"/>
        </rewards></time>
        <time above_money="1"><notificatioan/><rewards/></time>)");
    EXPECT_EQ(gifts["time"][1]["above_money"], TableValue(9));
    EXPECT_EQ(gifts["time"][2]["above_money"], TableValue(1));
    EXPECT_EQ(gifts["time"][1]["notificatioan"]["content"], TableValue("{0}"));
    const TableValue& reward = gifts["time"][1]["rewards"]["reward"];
    EXPECT_EQ(reward[1]["attr"], table("{ [0] = {type = 0, val = 5}, [1] = {type = 1, val = 6} }"));
    EXPECT_EQ(reward[2]["attr"], table("{}"));

    const TableValue seller = converted("seller", R"(<sellers><seller npcid="3"><item id="0" modelid="8"/></seller>
        <seller npcid="4"/></sellers>)");
    EXPECT_EQ(seller["npcid"], TableValue(3));
    EXPECT_EQ(seller["kItem"][0]["modelid"], TableValue(8));
}

TEST_F(FeatureSources, TaskBoardsKeepTargetsByLevelAndMonsterAndRewardsInOrder) {
    const TableValue daily = converted("dailytask", R"(<refreshs/><heads/><qualities/><dialogs/><dialogtypes/>
        <points><point id="1" score="5"><rewards gangcon="4"/></point>
            <point id="2" score="9"><rewards><c id="1" value="7"/><c id="2" value="8"/></rewards></point></points>
        <triggers><trigger id="1" chapter="1" task="2"/><trigger id="2" level="30"/>
            <trigger id="1" chapter="3" task="4"/></triggers>
        <levels><level id="10"><monster id="3" mapid="1" floorid="2" npcid="5,6"/><monster id="5" mapid="7"/></level>
            <level id="20"/></levels>)");
    EXPECT_EQ(daily["score"], table("{ 5, 9 }"));
    EXPECT_EQ(daily["points"][1]["gangContris"], TableValue(4));
    EXPECT_TRUE(daily["points"][1]["list"].isNothing());
    EXPECT_EQ(daily["points"][2]["list"], table("{ 7, 8 }"));
    EXPECT_EQ(daily["triggers"], table("{ chapter = 3, task = 4, level = 30 }"));
    EXPECT_EQ(daily["levels"], table(R"({ map = { [10] = {[3] = 1, [5] = 7}, [20] = {} },
        floor = { [10] = {[3] = 2, [5] = 0}, [20] = {} }, npc = { [10] = {[3] = "5,6", [5] = ""}, [20] = {} } })"));

    const TableValue side = converted("subtask", R"(
        <tasks type="1" desc="a"><task id="1001" des="late"><rewards/><triggers/></task></tasks>
        <tasks type="2" desc="b"><task id="1" des="early"><rewards/><triggers/></task></tasks>)");
    EXPECT_EQ(side["xmlTaskDec"], table(R"({ [2001] = "early" })"));

    const TableValue city = converted("citytask", R"(<types><t id="1" name="n"/></types><refresh/>
        <degrees><d id="2"><task id="4"><r money="1"><i id="9" quality="2" count="3"/></r><r gold="5"/></task></d>
        </degrees>)");
    EXPECT_EQ(city["types"], table(R"({ "n" })"));
    const TableValue& rewards = city["degrees"][2]["task"][4]["rewards"];
    EXPECT_EQ(rewards[1]["item"], table("{ {id = 9, quality = 2, count = 3} }"));
    EXPECT_EQ(rewards[2]["gold"], TableValue(5));
    EXPECT_EQ(rewards[2]["item"], table("{}"));
}

TEST_F(FeatureSources, EstatePictureNamesAreCleanedAndOptionalSectionsLeftOut) {
    const TableValue estate = converted("estate", R"(<config/><hallInfo><levels/></hallInfo><boothsItem/>
        <servant>
            <level id="1"><condition/><effect/></level>
            <level id="1" imageIco="13_447.swf" model="aswfb"><condition money="9"/><effect workshopRatio="0.9"/></level>
        </servant>
        <wing><info level="2" cardArray="13_452, 13_453,x"/></wing>)");
    const TableValue& servant = estate["servant"][1];
    EXPECT_EQ(servant["imageIco"], TableValue("13_447"));
    EXPECT_EQ(servant["model"], TableValue("b"));
    EXPECT_EQ(servant["cond_money"], TableValue(9));
    EXPECT_EQ(servant["effect_workshopRatio"], TableValue(0.9));
    EXPECT_EQ(estate["servant"]["iMaxLvl"], TableValue(2));
    EXPECT_EQ(estate["estateWing"][2]["cardArray"], table(R"({ "13_452", "13_453" })"));
    EXPECT_TRUE(estate["foundLimit"].isNothing());
}

TEST_F(FeatureSources, AProductOfTwoGradesKeepsItsLaterRowAndAMissingSectionLoadsEmpty) {
    install("workshop", R"(<produce>
        <level id="20"><item id="7" exp="1"/></level><level id="35"><item id="7" exp="2"/></level></produce>)");
    EXPECT_EQ(g_workshop->produce_level.at(20).item, List<int>{7});
    EXPECT_EQ(g_workshop->produce_item.at(7).exp, 2);
    EXPECT_TRUE(g_workshop->upgrade_level.empty());
}

TEST_F(FeatureSources, ABattlefieldMergesItsGroupsAndTreasuresGoByPosition) {
    const TableValue treasures = converted("treasure", R"(<first id="8"/><second id="9"><guard id="1"><reward/>
        <area><player_origin left="4"/><battle_field/><npc_origin/></area>
        <groups><a><npc id="3" name="early"/></a><b><npc id="3" name="late" model="106"/></b></groups>
        </guard></second>)");
    EXPECT_EQ(treasures[2]["id"], TableValue(2));
    EXPECT_EQ(treasures[2]["guard"][1]["player_origin_left"], TableValue(4));
    EXPECT_EQ(treasures[2]["guard"][1]["npcList"], table(R"({ [3] = {id = 3, name = "late", modelID = "106"} })"));
}

TEST_F(FeatureSources, TravelStoresNoEmptyLists) {
    const TableValue travel = converted("travel", R"(
        <grids><rewards/><grid id="1" type="7"><npcs/></grid></grids>
        <rewards id="2"><reward probability="0.25"><items><gem id="5" count="1" probability="0.5"/></items></reward></rewards>)");
    EXPECT_EQ(travel["grids"], table("{ grid = { {type = 7, battleBgId = 0, rewardsId = 0, digRewardsId = 0} } }"));
    EXPECT_EQ(
        travel["rewards"][2]["reward"][1],
        table("{ money = 0, antecedent = 0, probability = 0.25, items = { {id = 5, count = 1, probability = 0} } }"));
}

TEST_F(FeatureSources, TheHuntBirdLoadsSortedWithTheQualityOfItsRankRewards) {
    EXPECT_EQ(converted("huntBirds", ""), table("{ maxBirdGoup = 0, refreshCD = 0, price = 0, rankMinScore = {} }"));

    const std::string sections = R"(
        <birds><bird type="1" needHuntLvl="5"/><bird type="2" needHuntLvl="1"/></birds>
        <ranks><rank><rewards><reward><items><item id="9" quality="4" probability="1"/></items></reward></rewards></rank></ranks>)";
    EXPECT_EQ(converted("huntBirds", sections)["ranks"][1]["item"],
              table("{ {itemId = 9, count = 0, probability = 4} }"));

    install("huntBirds", sections);
    EXPECT_EQ(g_huntBird->birds.at(1).birdType, 2);
    EXPECT_EQ(g_huntBird->ranks.at(1).item.at(0).quality, 4);
}

}  // namespace
}  // namespace ink::test
