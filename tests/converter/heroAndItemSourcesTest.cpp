#include "tests/converter/SourceTest.h"

namespace ink::test {
namespace {

using HeroAndItemSources = SourceTest;

constexpr std::string_view HEROES = R"(
    <hero id="1" model="1030180" knowing="7"><skills><skill id="9"/></skills><cost/></hero>
    <hero id="2" model="1020002"><skills><skill/></skills><cost><item id="4" count="5"/></cost>
        <condition><c id="1" name="q" chapter="2" task="6" value="8"/><c id="2" name="x"/></condition>
        <upgrade><heroes><hero id="1" item="3" count="4" prestige="5"/></heroes></upgrade>
    </hero>)";

TEST_F(HeroAndItemSources, HeroesAndTheirUpgrades) {
    const TableValue heroes = converted("heroes", HEROES);
    EXPECT_EQ(heroes[1]["model"], 1020180);
    EXPECT_EQ(heroes[1]["skill_id"], 9);
    EXPECT_EQ(heroes[1]["cost"]["item"], table("{}"));
    EXPECT_EQ(heroes[1]["upgrade"], table("{}"));
    EXPECT_EQ(heroes[2]["condition"], table(R"({ { name = "q", chapter = 2, task = 6 }, {} })"));
    EXPECT_EQ(moduleOf("heroes", HEROES).at(1).table, table("{ 0, 1 }"));
}

TEST_F(HeroAndItemSources, RoleTypesCopyTheirHeroesAndSurviveAStrayElement) {
    write("heroes", HEROES);
    const TableValue columns = converted("heroRun", R"(<note/><hero id="1" run="55"/>)");
    EXPECT_EQ(columns.pairs().size(), 20U);
    EXPECT_EQ(columns["cRunActionName"], table(R"({ "55" })"));
    EXPECT_EQ(columns["iCritRate"], table("{ 7 }"));
    EXPECT_THROW(converted("heroRun", R"(<hero id="3"/>)"), TableError);
}

TEST_F(HeroAndItemSources, AnItemsKindChoosesItsFields) {
    const TableValue items = converted("items", R"(
        <i id="1" itemType="0" mindefper="0.07" maxdefper="0.07" sell_score="3"/>
        <i id="2" itemType="21" equipType="1"><a id="5" count="2" quality="3"/><b id="6"/></i>)");
    EXPECT_EQ(items[1]["mindefper"], 0);
    EXPECT_EQ(items[1]["maxdefper"], "0.07");
    EXPECT_TRUE(items[1]["sell_score"].isNothing());
    EXPECT_TRUE(items[2]["equipType"].isNothing());
    EXPECT_EQ(items[2]["obtain"], table("{ [0] = { id = 5, count = 2 }, [1] = { id = 6, count = 0 } }"));
}

TEST_F(HeroAndItemSources, SkillSourcesLeaveOutWhatIsEmpty) {
    EXPECT_EQ(converted("buffs", R"(<b id="1" crit="" back="0" hitUpdate="0.5"/>)")[1],
              table(R"({ buffName = "", buffIcon = 0, isDizziness = 0, buffinfo = "", back = 0, hitUpdate = 0.5 })"));
    EXPECT_EQ(converted("subSkill", R"(<s id="1"/><s id="2" quality="3"><other/></s>)"),
              table("{ [2] = { quality = 3, subSkill = {} } }"));
    EXPECT_TRUE(converted("skillconfig", R"(<s id="1"/>)")[1]["skilleffect"].isNothing());
    EXPECT_EQ(converted("skilloffset", R"(<o id="13" x="-9"/>)"), table(R"({ ["13"] = { x = -9, y = 0 } })"));
}

TEST_F(HeroAndItemSources, AComposedMaterialKeepsItsHintAsText) {
    const TableValue smith = converted("equipComposite", R"(<types/><npcs><npc><layer><item>
        <needItem id="1" type="4" value="900003"/><needItem id="2" type="3,6" value="1 hint"/>
        </item></layer></npc></npcs>)");
    EXPECT_EQ(
        smith["layer"][1]["item"][1]["needItem"],
        table(R"({ { id = 1, types = {4}, values = {900003} }, { id = 2, types = {3, 6}, values = "1 hint" } })"));
}

}  // namespace
}  // namespace ink::test
