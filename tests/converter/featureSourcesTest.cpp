#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_workshop.h"
#include "platform/base/Log.h"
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
            <values> 3, 4 </values>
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

TEST_F(FeatureSources, ActivenessTakesOnlyItsNamedRowsAndKeysChestItemsById) {
    const TableValue activeness = converted("activeness", R"(
        <tasks><task id="2" name="A" maxTimes="3" rewardScore="5" tip=""/><note id="9"/></tasks>
        <types><type id="1" name="T">1,2,3,4</type></types>
        <rewards><reward id="1" needScore="20" money="7" prestige="8">
          <items><item id="5" count="1"/><item id="5" quality="2" count="3"/></items></reward>
          <reward id="2" needScore="40"/></rewards>)");
    EXPECT_EQ(activeness, table(R"({
        task = { [2] = { name = "A", maxTimes = 3, rewardScore = 5, tip = "" } },
        type = { { name = "T", str = "1,2,3,4" } },
        reward = { { needScore = 20, money = 7, prestige = 8, item = { [5] = { id = 5, quality = 2, count = 3 } } },
                   { needScore = 40, money = 0, prestige = 0, item = {} } } })"));
    EXPECT_EQ(converted("activeness", "<tasks/><types/><rewards/>"), table("{ task = {}, type = {}, reward = {} }"));
    EXPECT_THAT([&] { converted("activeness", "<tasks/><types/>"); }, failsWith("<rewards>"));
}

TEST_F(FeatureSources, TitlesTrainingAndCostumesKeepTheirTextsAndKeyBreakthroughsByLevel) {
    EXPECT_EQ(converted("titles", R"(<types><t id="3" name="A"><titles/></t>
        <t id="4" name="B"><titles><x id="7" icon="1320178" desc="D"/></titles></t></types>)"),
              table(R"({ [3] = { name = "A", titles = {} },
                         [4] = { name = "B", titles = { [7] = { icon = "1320178", desc = "D" } } } })"));

    const TableValue training = converted("training", R"(<items><b id="2" modelid="5" normalexp="6"/></items>
        <positions><p id="1"><levels>10,20</levels><breachs info="S">
          <b level="60" count="2" info="T"><attries><a id="4" value="15"/></attries></b>
          <b level="30" useitemid="2"><attries/></b></breachs>
          <attries><a id="4">1,2,3</a></attries></p></positions>)");
    EXPECT_EQ(training["items"],
              table("{ [2] = { modelid = 5, normalexp = 6, smallcritexp = 0, smallcritprob = 0 } }"));
    const TableValue& position = training["positions"][1];
    EXPECT_EQ(position["levels"], TableValue("10,20"));
    EXPECT_EQ(position["attries"], table(R"({ [4] = "1,2,3" })"));
    EXPECT_EQ(position["breachs"]["info"], TableValue("S"));
    EXPECT_EQ(position["breachs"][60]["attries"], table("{ [4] = 15 }"));
    EXPECT_EQ(position["breachs"][60]["info"], TableValue("T"));
    EXPECT_EQ(position["breachs"][30]["useitemid"], TableValue(2));
    EXPECT_THAT([&] { converted("training", "<items/><positions><p id='1'><levels/><breachs/></p></positions>"); },
                failsWith("<attries>"));

    EXPECT_EQ(
        converted("fashion", R"(<fashions>
        <f id="1" modal="2" time="5"><attries/></f>
        <f id="1" modal="3" iconmale="m" iconfemale="f" time="-1" info="I"><attries><a id="6" value="0.05"/></attries></f>
        </fashions>)"),
        table(
            R"({ { modal = 3, iconmale = "m", iconfemale = "f", time = "-1", info = "I", attries = { [6] = "0.05" } } })"));
}

constexpr std::string_view MINE_REWARD =
    "<reward exp='1' probability='5'><items><item id='7' count='2'/><item id='8'/>"
    "</items></reward>";

TEST_F(FeatureSources, AMineRewardHoldsOnlyItsFirstItemAndAreasGoByTheirIds) {
    const TableValue mine = converted(
        "mineBattle",
        fmt::format("<categories><c id='1' minLvl='30'><rewards><success>{0}</success><fail>{0}</fail></rewards></c>"
                    "</categories><scene bg='5' width='9'><road>0,0,9,9;1,1,2,2</road><entryAreas><a id='1' x='3'/>"
                    "<a id='1' x='4'/></entryAreas><materialAreas><a id='2' w='6'><materialRates/></a><a id='3'>"
                    "<materialRates><r type='1' rate='600'/><r type='2' rate='400'/></materialRates></a>"
                    "</materialAreas></scene><materials><m type='2' source='s' score='3'><rewards>{0}</rewards></m>"
                    "</materials>",
                    MINE_REWARD));
    const TableValue reward = table(
        "{ reward = { exp = 1, money = 0, antecedent = 0, probability = 5, item = { id = 7, quality = 0, count = 2 } } "
        "}");
    EXPECT_EQ(mine["categories"][1]["success"], reward);
    EXPECT_EQ(mine["categories"][1]["fail"], reward);
    EXPECT_EQ(mine["scene"]["road"], TableValue("0,0,9,9;1,1,2,2"));
    EXPECT_EQ(mine["scene"]["entryArea"], table("{ { id = 1, x = 4, y = 0, w = 0, h = 0 } }"));
    EXPECT_EQ(mine["scene"]["materialAreas"][2]["materialRates"], TableValue::table());
    EXPECT_EQ(mine["scene"]["materialAreas"][3]["materialRates"],
              table("{ { type = 1, rate = 600 }, { type = 2, rate = 400 } }"));
    EXPECT_EQ(mine["materials"][2]["reward"], reward["reward"]);
    EXPECT_EQ(mine["materials"][2]["type"], TableValue(2));
}

TEST_F(FeatureSources, TheChampionshipCountsItsShopAndOnlyItsLaterStagesDescribeTheirStart) {
    std::string shop;
    for (int row = 1; row <= 33; ++row) shop += fmt::format("<i item_id='{}' champion_cost='5'/>", row);
    const TableValue champion = converted(
        "champion",
        "<time><ntfs><n id='4' day_of_week='5' hour='20' msg='M'/></ntfs><apply comment='A' cost='9'>"
        "<start day_of_week='0' des='x'/><end hour='1' des='E'/></apply><elemination comment='B'><start des='S'/>"
        "<interval min='3'/></elemination><promotion player_count='8'><start/><interval sec='7'/></promotion></time>"
        "<exchangeItems>" +
            shop + "</exchangeItems>");
    EXPECT_EQ(champion["ntfs"], table(R"({ [4] = { day_of_week = 5, hour = 20, min = 0, sec = 0, msg = "M" } })"));
    EXPECT_EQ(champion["apply"], table(R"({ comment = "A", cost = 9,
        applyStart = { day_of_week = 0, hour = 0, min = 0, sec = 0 },
        applyEnd = { day_of_week = 0, hour = 1, min = 0, sec = 0, des = "E" } })"));
    EXPECT_EQ(champion["elemination"]["eleminationStart"]["des"], TableValue("S"));
    EXPECT_EQ(champion["elemination"]["eleminationInterval"], table("{ hour = 0, min = 3, sec = 0 }"));
    EXPECT_EQ(champion["promotion"]["player_count"], TableValue(8));
    EXPECT_EQ(champion["promotion"]["promotionInterval"]["sec"], TableValue(7));
    EXPECT_EQ(champion["exchangeItemsCount"], TableValue(33));
    EXPECT_EQ(champion["exchangeItems"].pairs().size(), 33u);
    EXPECT_EQ(champion["exchangeItems"][33],
              table("{ item_id = 33, count = 0, quality = 0, champion_cost = 5, promotion_cost = 0, ntf = 0 }"));
}

TEST_F(FeatureSources, HallOfFameItemsCountFromZeroAndOnlySingleRewardsLogTheirItems) {
    const TemporaryFolder logFolder;
    setLogFile(logFolder.path() / "log");
    // The module is named in lower case, its source file not.
    const std::string_view xml = R"(<levels><l id="1" percent="50"/><l id="2" percent="100"/></levels>
        <single_rewards><s id="1"><reward money="3"><items><i id="4" quality="1" count="2"/><i id="5"/><i id="6"/>
        </items></reward></s></single_rewards>
        <pk_rewards><p id="1" score="10"><rewards><reward money="2"><items/></reward></rewards></p>
        <p id="2" score="20"><rewards><reward><items><i id="9"/></items></reward></rewards></p></pk_rewards>)";
    write("pkElite", xml);
    const TableValue fame = converted("pkelite", xml);
    setLogFile("");

    EXPECT_EQ(fame["levels"], table("{ { id = 1, percent = 50 }, { id = 2, percent = 100 } }"));
    EXPECT_EQ(fame["single_rewards"][1]["items"][0], table("{ id = 4, quality = 1, count = 2 }"));
    EXPECT_EQ(fame["single_rewards"][1]["items"][2], table("{ id = 6, quality = 0, count = 0 }"));
    EXPECT_EQ(fame["single_rewards"][1]["money"], TableValue(3));
    EXPECT_EQ(fame["pk_rewards"][1], table("{ id = 1, score = 10, money = 2, items = {} }"));
    EXPECT_EQ(fame["pk_rewards"][2]["items"], table("{ [0] = { id = 9, quality = 0, count = 0 } }"));

    const std::string log = readFile(logFolder.path() / "log").value();
    EXPECT_THAT(log, testing::HasSubstr("itemsCount=2\n"));
    EXPECT_THAT(log, testing::HasSubstr("item.id=4, item.quality=1, item.count=2\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("item.id=9")));
    EXPECT_LT(log.find("single_rewards="), log.find("itemsCount="));
    EXPECT_LT(log.find("itemsCount="), log.find("pk_rewards="));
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

TEST_F(FeatureSources, TheHuntBirdTestsEachPartAndSplitsScoresOnlyAtACommaAndABlank) {
    const TableValue hunt = converted("huntBirds", R"(<arrows speed="4"/><birds><b type="3" killPro="0.5"/></birds>
        <areas><a lvl="2" exp="100"/><a lvl="3"><birdGroup id="6"/></a><a><birdGroup id="7">
          <g id="5" birdType="3" count="2" pro="0.25" goldPro="0.5"/></birdGroup></a></areas>
        <shop><s itemID="8" itemId="9" stone2="40"/></shop><ranks><r minRank="1"/></ranks>)");
    EXPECT_EQ(hunt["arrows"], table("{ speed = 4 }"));
    EXPECT_EQ(hunt["birds"][1]["item"], TableValue::table());
    EXPECT_EQ(hunt["birds"][1]["killPro"], TableValue(0.5));
    EXPECT_TRUE(hunt["areas"][1]["birdGroup"].isNothing());
    EXPECT_EQ(hunt["areas"][2]["birdGroup"], table("{ id = 6 }"));
    EXPECT_EQ(hunt["areas"][3]["birdGroup"]["bird"],
              table("{ [5] = { birdType = 3, count = 2, pro = 0.25, goldPro = 0.5 } }"));
    EXPECT_EQ(hunt["shop"], table("{ { itemId = 8, quality = 0, stone1 = 0, stone2 = 40, max = 0 } }"));
    EXPECT_EQ(hunt["ranks"], table("{ { minRank = 1 } }"));
}

}  // namespace
}  // namespace ink::test
