/*
 * Checks the sources for scenes, instances, quests, rewards and shops at two levels. `converted`
 * shows the table the converter writes, while `install` puts a source in place so that the typed
 * `g_` objects and the game's own rules can be tested on it. Some faults stop the conversion and
 * others come to light when the installed table is loaded, which is why several tests install a
 * broken source without complaint and expect the failure from `load`. Small helpers build the
 * surrounding XML, so a test spells out just the part it is about.
 */
#include "game/formulas/instances.h"
#include "game/formulas/unlocking.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_market.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_subtask.h"
#include "game/tables/xml_tasks.h"
#include "tests/converter/SourceTest.h"

namespace ink::test {
namespace {

using WorldSources = SourceTest;

// Wraps a walk grid in scene 1; the people, if given, follow the road element.
std::string sceneWith(const std::string& grid, std::string_view npcs = {}) {
    return fmt::format("<scene id='1'><road>{}</road>{}</scene>", grid, npcs);
}

// `values` goes unescaped into the scene's opening tag, so callers pass whole attributes with
// their quotes and write `<` as `&lt;`.
std::string openMapWith(std::string_view values, std::string_view floors = {}) {
    return fmt::format("<scenes><scene id='1' {}><condition/><floors>{}</floors></scene></scenes>", values, floors);
}

TEST_F(WorldSources, AWalkGridLosesItsWhiteSpaceAndMustBeWhole) {
    // Without white space this is 1 + 414 + 1 = 416 cells, just the first and the last of them
    // walkable.
    install("scene", sceneWith("\n\t1" + std::string(414, '0') + " \r\n1\n"));
    const WalkGrid& grid = g_sceneConfig.at(1).path;
    EXPECT_TRUE(grid.isWalkable(0, 1));
    EXPECT_FALSE(grid.isWalkable(0, 2));
    // This is the last cell. The first index runs from 0 to 15 and the second from 1 to 26, and 16
    // * 26 = 416; mixing up the two bases shifts the lookup to another cell.
    EXPECT_TRUE(grid.isWalkable(15, 26));

    // One cell too few, one too many, and the right length with a digit other than 0 and 1. The
    // error has to name the scene by its id.
    for (const std::string& broken : {std::string(415, '0'), std::string(417, '0'), std::string(416, '2')}) {
        EXPECT_THAT([&] { converted("scene", sceneWith(broken)); },
                    failsWith("scene.xml, element /root/scene[id=1]/road"));
    }
}

TEST_F(WorldSources, ASceneNpcMayLackFunctionAndHiding) {
    install("scene", sceneWith(std::string(416, '1'),
                               "<npc id='1' hiddenstepid='2'/><npc id='2' hiddentaskid='3'><fun type='0'/></npc>"));
    const auto& npcs = g_sceneConfig.at(1).npc;
    EXPECT_FALSE(npcs.at(1).fun);
    // A step without a task hides nobody, so the value stays empty. A task without a step is
    // enough, as the last check shows, with 0 for the parts not given.
    EXPECT_FALSE(npcs.at(1).hiddenAfter);
    // Function type 0 is a real function, so a missing `fun` must stay distinct from 0; hence the
    // empty value for the first npc.
    EXPECT_EQ(npcs.at(2).fun, NpcFunction::Seller);
    EXPECT_EQ(npcs.at(2).hiddenAfter, (QuestPosition{0, 3, 0}));
}

TEST_F(WorldSources, StrayElementsCostNoFunctionAndNoCondition) {
    // The conversion of functionOpen also reads this source, so it has to exist even when it holds
    // no texts.
    write("btnOpenText", "");
    install("functionOpen", R"(<note/><function id="0"/>
        <function id="1"><note/><condition type="1" level="5"/></function>
        <function id="2"><condition type="2" level="1"/></function>)");
    // Function 0 has no conditions and is therefore open to a player with default values.
    EXPECT_TRUE(isFunctionOpen(GameFunction::Equip, {}));
    // Together with the next check this fixes the limit as inclusive: level 4 is too low and the
    // required 5 is enough.
    EXPECT_FALSE(isFunctionOpen(GameFunction::Tavern, {.level = 4}));
    EXPECT_TRUE(isFunctionOpen(GameFunction::Tavern, {.level = 5}));
    EXPECT_FALSE(isFunctionOpen(GameFunction::Race, {.level = 99})) << "an unknown condition never holds";
}

TEST_F(WorldSources, EachConditionKeepsOnlyTheFieldsOfItsKindAndOpenTextsGoByWord) {
    write("btnOpenText", R"(<t id="12" text="a" npcWords="x&lt;br>y"/><t id="Tower" text="b"/>)");
    const TableModule module = moduleOf("functionOpen", R"(<function id="3">
        <condition type="0" chapter="2" task="4" level="9"/><condition type="2" chapter="2" level="7"/></function>
        <function id="4"/>)");
    // Conditions are keyed by their type. Type 0 keeps chapter and task and drops its level of 9;
    // type 2 keeps the level and drops the chapter.
    EXPECT_EQ(module[0].table[3]["condition"], table("{ [0] = {chapter = 2, task = 4}, [2] = {level = 7} }"));
    EXPECT_EQ(module[0].table[4]["condition"], table("{}"));
    const TableValue& texts = module[1].table;
    EXPECT_EQ(texts["12"]["npcWords"], "x<br>y");
    EXPECT_TRUE(texts[12].isNothing()) << "a word made of digits stays a word";
    EXPECT_EQ(texts["Tower"]["text"], "b");
}

TEST_F(WorldSources, LineMarksBecomeBlanksInNamesAndVanishFromDescriptions) {
    // The mark becomes a blank here so that the words do not run together, while the description
    // below simply loses it and "a" and "b" join.
    EXPECT_EQ(converted("world", "<a sceneID='7' name='a&lt;br>b&lt;br>c'/>")[7]["name"], "a b c");
    EXPECT_EQ(converted("openedcopy", openMapWith("desc='a&lt;br>b'"))["copyList"][1]["desc"], "ab");
}

TEST_F(WorldSources, AFloorKeepsExitsBesideNextAndCountsGroupsFromZero) {
    // The local `table` hides the helper of the same name for the rest of this test.
    const TableValue table = converted("openedcopy", openMapWith("", R"(<floor id="1">
        <entries next="2"><entry floor="3"/></entries>
        <areas><area id="4"><npcs><npc id="8"/></npcs></area></areas>
        <bosses><boss move_speed="1.5"><npc/><reward/></boss><boss move_speed="slow"><npc/><reward/></boss></bosses>
        </floor>)"));
    const TableValue& floor = table["copyList"][1]["floor"][1];
    // `next` shares the table with the exits, which are numbered from 1, so code that walks the
    // exits must expect a key that is not a number.
    EXPECT_EQ(floor["entries"]["next"], 2);
    EXPECT_EQ(floor["entries"][1]["floor"], 3);
    // Areas go by their id, here 4, but the people inside a group are numbered from 0.
    EXPECT_EQ(floor["areas"][4]["npcs"][std::int64_t{0}]["id"], 8);
    EXPECT_EQ(floor["bosses"][1]["move_speed"], 1.5);
    // A speed that is no number is left out instead of failing the conversion, and the boss still
    // keeps its place as number 2.
    EXPECT_TRUE(floor["bosses"][2]["move_speed"].isNothing());
    EXPECT_TRUE(floor["condition"].isNothing());
}

TEST_F(WorldSources, ADropListIgnoresBlanksAroundItsFields) {
    // The first field tells how to read the rest: 2 is followed by picture, name, description and
    // quality, 1 by item id and quality. The comma after the last entry adds no empty drop.
    install("openedcopy", openMapWith("dropTip='2| 77 |Kiếm cổ|rare|3,\n\t 1|400144|1,'"));
    const auto& drops = g_openedCopyConfig->copyList.at(1).dropTip;
    ASSERT_EQ(drops.size(), 2U);
    EXPECT_EQ(drops[0].picture, "77");
    EXPECT_EQ(drops[0].name, "Kiếm cổ");
    EXPECT_EQ(drops[0].quality, 3);
    EXPECT_EQ(drops[1].itemId, 400144);

    // A group's name and description run to the next bar, commas and all; the quality's one digit ends them.
    install("openedcopy", openMapWith("dropTip='2|77|Bạc, vàng|Rơi, nhặt|2,1|400144|1'"));
    const auto& withCommas = g_openedCopyConfig->copyList.at(1).dropTip;
    ASSERT_EQ(withCommas.size(), 2U);
    EXPECT_EQ(withCommas[0].name, "Bạc, vàng");
    EXPECT_EQ(withCommas[0].description, "Rơi, nhặt");
    EXPECT_EQ(withCommas[0].quality, 2);
    EXPECT_EQ(withCommas[1].quality, 1);

    // In turn: an item without a quality, a quality of two digits, and a first field that is
    // neither 1 nor 2.
    for (const char* broken : {"dropTip='1|400144'", "dropTip='1|400144|12,'", "dropTip='3|1|1'"}) {
        // Installing raises no error, because the drop text is taken apart when the config is
        // loaded.
        install("openedcopy", openMapWith(broken));
        EXPECT_THAT([] { g_openedCopyConfig.load(); }, failsWith("copyList[1].dropTip")) << broken;
    }
}

TEST_F(WorldSources, AnInstancePlaysItsFirstStageOne) {
    // Copy 1 lists level 2 first and level 1 twice. The first level 1 is taken, and neither the
    // earlier level 2 nor the bare repeat replaces it.
    install("copy", R"(<singleCopy>
        <copy id="1"><level id="2"/><level id="1" filePath="01220009"><target><npc modelID="1020007"/></target></level><level id="1"/></copy>
        <copy id="2" FrontID="1"/></singleCopy>
        <teamCopy><copy id="5"/><copy id="2" level="9"/></teamCopy>)");
    EXPECT_EQ(g_copyConfig->story.at(1).level.npc.at(1).modelID, "1010007");
    EXPECT_EQ(copyLevel(g_copyConfig->story.at(1)), 1) << "an opponent without a level counts as level 1";
    EXPECT_EQ(g_copyConfig->story.at(1).level.filePath, "1220009") << "the background goes by its number";
    EXPECT_TRUE(g_copyConfig->story.at(2).level.npc.empty());
    // Team copies go by id, not position, and copy 2 here does not clash with the story copy of
    // the same id.
    EXPECT_EQ(g_copyConfig->team.at(2).level, 9);

    // Each copy names the other as its predecessor. The conversion lets this through, and the
    // check on loading finds the circle.
    install("copy", "<singleCopy><copy id='1' FrontID='2'/><copy id='2' FrontID='1'/></singleCopy><teamCopy/>");
    EXPECT_THAT([] { g_copyConfig.load(); }, failsWith("[1].FrontID: the chain runs in a circle"));
}

// A city's list runs to the end of the page of its first instance not yet cleared, ten to a page, in the order of the
// instances' ids; once all are cleared it shows them all. Another city's instances are not in it.
TEST_F(WorldSources, TheStoryListEndsWithThePageOfTheFirstInstanceNotCleared) {
    // This copy belongs to map 8 and must not turn up in the list of city 7.
    std::string copies = "<copy id='99' mapid='8'/>";
    // Written from 23 down to 1, so the ascending order expected below cannot come from the
    // source.
    for (int id = 23; id >= 1; --id) copies += fmt::format("<copy id='{}' mapid='7'/>", id);
    install("copy", "<singleCopy>" + copies + "</singleCopy><teamCopy/>");
    const auto clearedUpTo = [](int last) {
        std::set<int> cleared;
        for (int id = 1; id <= last; ++id) cleared.insert(id);
        return cleared;
    };
    // Each pair holds the last cleared id and the expected length. With 9 cleared the first open
    // one is 10, the end of page one; with 10 cleared it is 11, so page two is shown up to 20.
    // With 22 cleared the third page would end at 30, but just 23 exist.
    const std::pair<int, std::size_t> cases[] = {{0, 10}, {9, 10}, {10, 20}, {12, 20}, {22, 23}, {23, 23}};
    for (const auto& [cleared, shown] : cases) {
        const auto listed = listedCopiesOfCity(7, clearedUpTo(cleared));
        ASSERT_EQ(listed.size(), shown) << cleared << " cleared";
        for (std::size_t at = 0; at < listed.size(); ++at) EXPECT_EQ(listed[at]->id, static_cast<int>(at) + 1);
    }
}

TEST_F(WorldSources, TheLastChanceOfATowerRewardCounts) {
    const TableValue table =
        converted("towerScene", R"(<rule>a&lt;br>b</rule><rewards><reward id="3"><item id="8" count="1"/>
        <item id="8" count="2"/></reward></rewards><costs><cost type="0"><price value="5" bound="2"/></cost></costs>
        <tower><floor id="1"><teleporter/><box/><enemies>
        <enemy modelID="1020194"><rewards><r id="51" probability="0.5"/><reward id="52" probability="1"/></rewards>
        </enemy><enemy modelID="7"><rewards><reward id="51" probability="1"/><reward id="52" probability="none"/>
        </rewards></enemy><enemy modelID="8"><rewards/></enemy>
        <enemy modelID="9"><rewards><reward id="53" probability="0.25"/></rewards><rewards id="54"/></enemy>
        </enemies></floor></tower>)");
    const TableValue& floor = table["floorList"][1];
    // Each child of an enemy's one `rewards` element is a chance, whatever its name.
    EXPECT_EQ(floor["proReward"], TableValue::table().set(51, 1).set(53, 0.25));
    EXPECT_TRUE(floor["enemies"][1]["rewards"].isNothing());
    EXPECT_EQ(floor["enemies"][1]["modelID"], "1010194");
    EXPECT_EQ(floor["enemies"][2]["modelID"], "101");
    EXPECT_EQ(table["rule"], "a<br>b");
    EXPECT_EQ(table["rewardList"][3]["item"][8]["count"], 2) << "the later item of an id stays";
    EXPECT_EQ(table["cost"][0][1]["bound"], 2) << "a cost type may be 0";
    // An enemy that gives nothing still needs an empty `<rewards/>`, like model 8 above; leaving
    // the element out is an error.
    EXPECT_THAT(
        [&] {
            converted("towerScene",
                      "<rule/><rewards/><costs/><tower><floor id='1'><teleporter/><box/>"
                      "<enemies><enemy/></enemies></floor></tower>");
        },
        failsWith("<rewards> is missing"));
}

TEST_F(WorldSources, ABossJoinsItsRewardGroupsAndMustStandAtItsId) {
    // Builds a ladder with a single boss whose id the caller picks. Both reward groups come
    // without an id.
    const auto ladder = [this](int id) {
        return converted("boss", fmt::format(R"(<fight><bossfight id="{}" body_id="5"><desc/><unit/><rewards>
            <type><item id="7"/></type><type><item id="8"/></type></rewards></bossfight></fight>)",
                                             id));
    };
    const TableValue boss = ladder(1)["bossMsg"][1];
    // The groups are numbered by their order, 1 and 2, and each number leads straight to the
    // item's id.
    EXPECT_EQ(boss["item"], TableValue::table().set(1, 7).set(2, 8));
    EXPECT_EQ(boss["body_id"], "Boss/5.png");
    EXPECT_TRUE(boss["specialrewards"].isNothing());
    // The only boss stands in place 1 but calls itself 2, and such a mismatch is refused.
    EXPECT_THAT([&] { ladder(2); }, failsWith("bossfight[id=2]"));
}

TEST_F(WorldSources, ASectFloorNeedsBothDifficulties) {
    // There is one `npcs` element here where a floor needs two, one for each difficulty.
    EXPECT_THAT([&] { converted("sects", "<scene><scene id='3'><npcs/><entries/></scene></scene>"); },
                failsWith("scene[id=3]"));
    // The walk grid comes before the enemies.
    EXPECT_THAT([&] { converted("sects", "<scene><scene id='3'><road>1</road><npcs/></scene></scene>"); },
                failsWith("a walk grid must be"));
}

TEST_F(WorldSources, OptionalPartsOfTasksLoadAsEmpty) {
    // The task has no reward and its step has no lines, yet both read as empty through the typed
    // config.
    install("tasks", "<c id='1'><tasks><t id='1'><targets><target><s id='0'/></target></targets></t></tasks></c>");
    EXPECT_TRUE(findTask({1, 1})->reward.item.empty());
    EXPECT_TRUE(findTask({1, 1})->target.step.at(0).dialog.empty());

    install(
        "subtask",
        "<tasks type='7'><task id='2'><rewards/><triggers><trigger type='2' chapter='1'/></triggers></task></tasks>");
    // List type 7 and task 2 are combined into the key 7002. The entry exists, but it holds no
    // trigger.
    EXPECT_FALSE(g_subtaskConfig->xmlTrigger.at(7002));
}

TEST_F(WorldSources, QuestStepsAreKeyedFromZeroAndOnlyAStepWithLinesHasDialog) {
    const TableValue story = converted("tasks", R"(
        <chapter id="2" name="A"><tasks/></chapter>
        <part id="1" name="B"><reward money="5"/><tasks>
          <t id="3" name="C" level="4"><reward exp="9"><item id="8" count="2" autowearheroid="6"/><item id="7"/></reward>
            <targets><target type="2" trackstr="[x]" killnum="3" haskillednum="5">
              <s id="1" map="10"><l head="0" name="" text="hi"/><l head="4" name="N" text="yo"/></s>
              <s id="0" npcid="11"/><s id="1" map="12"/>
            </target><target type="1"/></targets></t></tasks></part>)");
    EXPECT_EQ(story[2], table(R"({ id = 2, name = "A", tasks = {} })"));
    // Once a reward element is there, its missing amounts are filled with 0 and its items with an
    // empty list. The chapter above has no such element and gets no `reward` key.
    EXPECT_EQ(story[1]["reward"], table("{ money = 5, antecedent = 0, xiuwei = 0, exp = 0, item = {} }"));
    const TableValue& task = story[1]["tasks"][3];
    EXPECT_EQ(task["reward"]["item"], table("{ { id = 8, quality = 0, count = 2, autowearheroid = 6 }, "
                                            "{ id = 7, quality = 0, count = 0, autowearheroid = 0 } }"));
    // The task has two targets and the first one is used, so the type is 2, not 1.
    EXPECT_EQ(task["target"]["type"], TableValue(2));
    // The source says 5, but the count of kills comes out as 0.
    EXPECT_EQ(task["target"]["haskillednum"], TableValue(0));
    // Steps are keyed by their id, so step 0 is found although it is written second. The later
    // step 1 replaces the earlier one entirely, and the two lines of dialog go with it.
    EXPECT_EQ(task["target"]["step"],
              table(R"({ [0] = { id = 0, map = 0, npcid = 11 }, [1] = { id = 1, map = 12, npcid = 0 } })"));

    EXPECT_EQ(converted("tasks", R"(<c id="1"><tasks><t id="1"><targets><target><s id="0">
                  <l head="0" name="" text="a"/><l head="4" name="N" text="b"/></s></target></targets></t></tasks></c>)")
                  [1]["tasks"][1]["target"]["step"][0]["dialog"],
              table(R"({ { head = 0, name = "", text = "a" }, { head = 4, name = "N", text = "b" } })"));
    EXPECT_THAT([&] { converted("tasks", R"(<c id="1"><tasks><t id="1"/></tasks></c>)"); }, failsWith("<targets>"));
}

TEST_F(WorldSources, SectRewardsCountFromZeroAndDriftEnemiesKeepTheirLastName) {
    const TableValue sects = converted("sects", R"(<scene id="1"><scene id="2"><npcs/><npcs/><entries/></scene>
        <rewards difficulty="2"><reward money="5"><items><item id="7"/><item id="8"/></items></reward></rewards></scene>)");
    // A missing road gives an empty table; the length of a walk grid matters only when one is
    // given.
    EXPECT_EQ(sects["list"][1]["scene"][2]["road"], table("{}"));
    EXPECT_EQ(sects["list"][1]["rewards"][2]["items"],
              table("{ [0] = { id = 7, count = 0 }, [1] = { id = 8, count = 0 } }"));

    const TableValue drift = converted("driftwar", R"(<scenes>
        <scene id="1" level_down="13"><reward><item id="9"/></reward><monster><npcs><npc id="4" name="a"/></npcs></monster>
            <assassin><npcs/></assassin></scene>
        <scene id="2"><reward><item/></reward><monster><npcs/></monster>
            <assassin><npcs><npc id="4" name="b" model="6"/></npcs></assassin></scene></scenes>)");
    EXPECT_EQ(drift["xmlLevelDown"][1], "13");
    // One entry for each scene in order; the item without an id becomes 0 so that scene 2 keeps
    // its place.
    EXPECT_EQ(drift["xmlRewardId"], table("{ 9, 0 }"));
    // Monsters and assassins of both scenes share one table keyed by npc id, so "b" from the
    // assassin in scene 2 replaces "a".
    EXPECT_EQ(drift["xmlNPCName"], table(R"({ [4] = "b" })"));
    EXPECT_EQ(drift["xmlModel"], table(R"({ [4] = "6" })"));

    const TableValue bridge = converted("crossBridge", R"(<cross count="3"><a id="1" money="2" gold="0.5"/></cross>
        <events><event id="6" text="t"/></events>)");
    EXPECT_EQ(bridge["cross"]["typeList"][1]["gold"], 0.5);
    EXPECT_EQ(bridge["xmlText"], table(R"({ [6] = "t" })"));
}

TEST_F(WorldSources, LoginDaysKeepTheirOrderWhileDailyRewardsGoById) {
    const TableValue login =
        converted("login_reward", R"(<daily_rewards><reward id="1" gold="1"/><reward id="1" gold="2"/>
        </daily_rewards><login_reward><reward id="1" day="7"/><reward id="1" day="3"><item id="5" count="2"/></reward>
        </login_reward>)");
    // Two daily rewards share id 1 and the later one stays. The login rewards below also share an
    // id, but both survive because they are numbered by position.
    EXPECT_EQ(login["daily_rewards"][1]["gold"], 2);
    EXPECT_EQ(login["login_reward"][1]["day"], 7);
    EXPECT_EQ(login["login_reward"][2]["item"], table("{ { id = 5, quality = 0, count = 2 } }"));
    EXPECT_EQ(converted("rewardpack", "")["offlineReward"], table("{}"));
    const TableValue tips = converted("loadingTip", "<a x='1'>one&lt;br&gt;&#10;two</a><b/>");
    // Here both the line mark and the real line break survive, unlike in the descriptions of the
    // open maps.
    EXPECT_EQ(tips[1], "one<br>\ntwo");
    // An empty element still takes a number and gives an empty text, so the tips after it would
    // not move up.
    EXPECT_EQ(tips[2], "");
}

TEST_F(WorldSources, MisspeltContributionsAreKept) {
    const TableValue pack =
        converted("rewardpack", "<favicon_reward><rewards gangcontrs='3' gangcontris='4'/></favicon_reward>");
    // The source carries both spellings. The result is filled from `gangcontrs`, so it is 3, and
    // the 4 under the key's own spelling is not used.
    EXPECT_EQ(pack["favicon_reward"][1]["rewards"][1]["gangcontris"], 3);
    EXPECT_EQ(g_dailyTaskConfig->points.at(1).gangcontris, 20);
}

TEST_F(WorldSources, AMallTabMayBeMissingButNoPrice) {
    install("market", "<goldMarket><item price='1'/></goldMarket>");
    // The source has no such tab at all, and it loads as a tab without goods.
    EXPECT_TRUE(g_market->foobMarket.item.empty());

    install("market", "<goldMarket><item/></goldMarket>");
    // The missing price is reported on loading, with the path down to the item.
    EXPECT_THAT([] { g_market.load(); }, failsWith("xml_market: g_market.goldMarket.item[1].price"));
}

TEST_F(WorldSources, OnlyAHotValueOfOneMarksAMallGood) {
    // The three goods cover the value that counts, a different number, and no attribute at all.
    install("market", "<foobMarket><item price='1' hot='1'/><item price='1' hot='2'/><item price='1'/></foobMarket>");
    const List<MarketGood>& goods = g_market->foobMarket.item;
    EXPECT_TRUE(goods.at(1).isHot());
    EXPECT_FALSE(goods.at(2).isHot());
    EXPECT_FALSE(goods.at(3).isHot());
}

}  // namespace
}  // namespace ink::test
