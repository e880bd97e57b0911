/*
 * Holds the rules for walking, unlocking, instances and open maps against the loaded game tables,
 * which the tests read through globals such as g_sceneConfig and g_worldConfig and leave
 * unchanged. Where the tables offer no fitting case, a record is built by hand and passed to the
 * same function. Role progress goes in as a level and a quest position of up to three numbers, and
 * many checks come in pairs, one on each side of a threshold. An edit to the tables can therefore
 * fail a test here without any change to the code.
 */
#include <gmock/gmock.h>

#include "game/formulas/instances.h"
#include "game/formulas/openMaps.h"
#include "game/formulas/unlocking.h"
#include "game/tables/xml_npc.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_world.h"

namespace ink::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(WalkGrid, CountsColumnsFromOneAndRowsFromZero) {
    EXPECT_EQ(WalkGrid::columnOf(1), 1);
    EXPECT_EQ(WalkGrid::columnOf(1280), 26);
    EXPECT_EQ(WalkGrid::rowOf(0), 0);
    // Rows are 48 high, so 767 is the last height in row 15, and 768 already falls below the grid.
    EXPECT_EQ(WalkGrid::rowOf(767), 15);

    const WalkGrid& street = g_sceneConfig.at(700002).path;
    EXPECT_FALSE(street.isWalkable(10, 9));
    EXPECT_TRUE(street.isWalkable(10, 10));
    EXPECT_TRUE(street.isWalkable(10, 14));
    EXPECT_FALSE(street.isWalkable(10, 15));
    // With 26 columns to a row, column 27 of row 11 would have the same index in the path string
    // as column 1 of row 12, so the column needs its own range check.
    EXPECT_FALSE(street.isWalkable(11, 27)) << "must not wrap into the next row";
    EXPECT_FALSE(street.isWalkableAt(600, 768));
    for (int column = 1; column <= 26; ++column) {
        EXPECT_FALSE(street.isWalkable(14, column)) << "the street ends at row 13, column " << column;
    }
    EXPECT_TRUE(street.isWalkableAt(579, 603)) << "the transport point";
    // The NPCs stand at the street's upper edge.
    for (const auto& [id, npc] : g_sceneConfig.at(700002).npc) {
        // With the feet 154 below the point, 428 to 502 becomes 582 to 656, which is rows 12 and
        // 13, the last two rows before the street ends.
        EXPECT_GE(npc.y, 428) << id;
        EXPECT_LE(npc.y, 502) << id;
    }
}

// A role arrives on the street, and each NPC's feet, 53 units right of its point and 154 below, stand on it.
TEST(WalkGrid, EveryCityHasItsArrivalAndItsNpcsOnItsStreet) {
    constexpr int FEET_X = 53, FEET_Y = 154;
    for (const auto& [id, city] : g_sceneConfig) {
        // The arrival point is tested as it stands, while an NPC's point is shifted to its feet
        // first.
        EXPECT_TRUE(city.path.isWalkableAt(city.x, city.y)) << id << " at " << city.x << "," << city.y;
        for (const auto& [npcId, npc] : city.npc) {
            EXPECT_TRUE(city.path.isWalkableAt(npc.x + FEET_X, npc.y + FEET_Y)) << id << ": " << npcId;
        }
    }
}

TEST(Unlocking, AFunctionNeedsItsLevelAndItsTaskLeftBehind) {
    // Positions compare from the first number on: {6, 6, 2} is still short of {6, 7, 0}, while {7,
    // 1, 0} is past it although its task number is smaller.
    EXPECT_FALSE(isFunctionOpen(GameFunction::Race, {13, {6, 6, 2}}));
    EXPECT_TRUE(isFunctionOpen(GameFunction::Race, {13, {6, 7, 0}}));
    EXPECT_TRUE(isFunctionOpen(GameFunction::Race, {13, {7, 1, 0}}));
    EXPECT_FALSE(isFunctionOpen(GameFunction::Race, {12, {7, 1, 0}}));
    // A value outside the known functions stays shut, however far the role has come.
    EXPECT_FALSE(isFunctionOpen(GameFunction{99}, {200, {300, 1, 0}}));
}

TEST(Unlocking, NpcsComeAndGoStrictlyAfterTheirPositions) {
    // The level bound is inclusive but both positions are strict: at exactly {3, 3, 0} the NPC is
    // still absent, and at exactly {5, 6, 2} it is still there.
    const SceneNpcConfig npc{.levelShowID = 5, .shownAfter = {3, 3, 0}, .hiddenAfter = QuestPosition{5, 6, 2}};
    EXPECT_FALSE(isSceneNpcShown(npc, {5, {3, 3, 0}}));
    EXPECT_TRUE(isSceneNpcShown(npc, {5, {3, 3, 1}}));
    EXPECT_FALSE(isSceneNpcShown(npc, {4, {3, 3, 1}}));
    EXPECT_TRUE(isSceneNpcShown(npc, {5, {5, 6, 2}}));
    EXPECT_FALSE(isSceneNpcShown(npc, {5, {6, 1, 0}}));

    // A new role, at step 0 of the first task, and an NPC that no story position hides.
    const RoleProgress newRole{1, {1, 1, 0}};
    // hiddenAfter is left unset here, which is why even {99, 9, 9} does not hide the NPC.
    const auto shownAfter = [](QuestPosition gate) { return SceneNpcConfig{.levelShowID = 1, .shownAfter = gate}; };
    EXPECT_TRUE(isSceneNpcShown(shownAfter({0, 0, 0}), newRole));
    // The task number decides before the step, so {1, 0, 9} lies before {1, 1, 0} in spite of its
    // step 9.
    EXPECT_TRUE(isSceneNpcShown(shownAfter({1, 0, 9}), newRole));
    EXPECT_FALSE(isSceneNpcShown(shownAfter({1, 1, 0}), newRole));
    EXPECT_TRUE(isSceneNpcShown(shownAfter({0, 0, 0}), {1, {99, 9, 9}}));
}

TEST(Unlocking, PlacesAndSideTasksOpenAtTheirPositions) {
    // Unlike an NPC's, a place's position is inclusive: this city opens at exactly {42, 1, 1}, and
    // one step earlier it is shut.
    EXPECT_FALSE(isWorldEntryOpen(g_worldConfig.at(700007), {50, {42, 1, 0}}));
    EXPECT_TRUE(isWorldEntryOpen(g_worldConfig.at(700007), {50, {42, 1, 1}}));
    EXPECT_FALSE(isWorldEntryOpen(g_worldConfig.at(700007), {49, {42, 1, 1}}));

    const OpenMapConfig& tombs = g_openedCopyConfig->copyList.at(900005);
    EXPECT_TRUE(canEnterOpenMap(tombs, {70, {62, 6, 0}}));
    EXPECT_FALSE(canEnterOpenMap(tombs, {70, {62, 5, 2}}));

    EXPECT_THAT(openSubtasks({1, 6, 2}), IsEmpty());
    EXPECT_THAT(openSubtasks({2, 1, 0}), ElementsAre(5001));
    // Other side tasks may be open this late in the story, so only the presence of 17001 is
    // tested, not the whole list.
    EXPECT_THAT(openSubtasks({14, 6, 2}), Not(Contains(17001)));
    EXPECT_THAT(openSubtasks({16, 0, 0}), Contains(17001));

    // The level is 24 in both calls, so the quest position alone makes the difference.
    EXPECT_FALSE(isDailyTaskBoardOpen({24, {14, 6, 2}}));
    EXPECT_TRUE(isDailyTaskBoardOpen({24, {15, 1, 0}}));
}

TEST(Unlocking, EachPlaceOfTheWorldMapOpensAtItsOwnLevelAndPosition) {
    struct Row {
        int sceneID, id;
        WorldEntryType type;
        int level;
        QuestPosition opensAt;
    };
    using enum WorldEntryType;
    // The whole world map is written out, so a change to any entry's level or position in the
    // table must be repeated here.
    const Row rows[]{
        {700001, 1, City, 1, {0, 0, 0}},           {700002, 2, City, 8, {2, 6, 0}},
        {700003, 3, City, 200, {100, 6, 0}},       {700004, 4, City, 14, {6, 6, 0}},
        {700005, 5, City, 30, {22, 6, 0}},         {700006, 6, City, 40, {32, 6, 0}},
        {700007, 7, City, 50, {42, 1, 1}},         {700008, 8, City, 60, {52, 1, 1}},
        {700099, 9, GangStronghold, 1, {4, 6, 0}}, {900001, 10, OpenMap, 10, {4, 1, 0}},
        {900002, 11, OpenMap, 30, {20, 1, 0}},     {900003, 12, OpenMap, 50, {41, 6, 0}},
        {900004, 13, OpenMap, 60, {51, 6, 0}},     {900005, 14, OpenMap, 70, {62, 6, 0}},
        {900006, 15, OpenMap, 85, {77, 6, 0}},     {100001, 16, OpenMap, 11, {7, 6, 0}},
        {100002, 17, OpenMap, 11, {7, 6, 0}},      {100003, 18, OpenMap, 11, {7, 6, 0}},
        {900007, 19, OpenMap, 98, {90, 6, 0}},     {900008, 20, OpenMap, 108, {100, 6, 0}},
        {900009, 21, OpenMap, 118, {110, 6, 0}},
    };
    // The loop below looks up only the listed ids; the size check is what notices an additional
    // entry in the table.
    EXPECT_EQ(g_worldConfig.size(), std::size(rows));
    for (const Row& row : rows) {
        const WorldMapEntry& entry = g_worldConfig.at(row.sceneID);
        EXPECT_EQ(entry.sceneID, row.sceneID);
        EXPECT_EQ(entry.id, row.id) << row.sceneID;
        EXPECT_EQ(entry.type, row.type) << row.sceneID;
        EXPECT_EQ(entry.openLv, row.level) << row.sceneID;
        EXPECT_EQ(entry.opensAt, row.opensAt) << row.sceneID;
        // Only a city must have a scene in g_sceneConfig; the other types pass without one.
        EXPECT_TRUE(g_sceneConfig.find(row.sceneID) || row.type != City) << row.sceneID;
    }
    // The third city stays shut to every role that the game can raise.
    EXPECT_FALSE(isWorldEntryOpen(g_worldConfig.at(700003), {199, {100, 6, 0}}));
}

TEST(Instances, TheCityOfTheQuestIsThatOfTheLatestStoryFight) {
    EXPECT_EQ(cityOfMainQuest({3, 2}), 700002);
    EXPECT_EQ(cityOfMainQuest({3, 1}), 700001) << "a talk task steps back into the chapter before";
    EXPECT_EQ(cityOfMainQuest({8, 0}), 700004) << "behind the end of the story";
    // The step back to the chapter before applies when the whole chapter has no entry. A task
    // missing from an existing chapter, such as {3, 9}, gives no city at all.
    EXPECT_EQ(cityOfMainQuest({8, 3}), 700004) << "a chapter with no entry: the same task of the one before";
    EXPECT_EQ(cityOfMainQuest({3, 0}), 700002) << "task 0 is the chapter's last task";
    EXPECT_EQ(cityOfMainQuest({3, 9}), std::nullopt) << "a task that the chapter lacks";
    EXPECT_EQ(cityOfMainQuest({0, 0}), std::nullopt);
}

TEST(Instances, AQuestLeadsToTheFirstOpenInstanceOfItsChain) {
    EXPECT_EQ(nextCopyToward(800003, {})->id, 800001);
    EXPECT_EQ(nextCopyToward(800003, {800001})->id, 800002);
    // 800002 alone is enough to reach 800003: the finished set need not name 800001 as well. A
    // goal that is itself finished is still returned, as the last case shows.
    EXPECT_EQ(nextCopyToward(800003, {800002})->id, 800003);
    EXPECT_EQ(nextCopyToward(800001, {800001})->id, 800001);
}

TEST(Instances, ATeamInstanceNeedsLevelQuestAndFrontInstance) {
    const TeamCopyConfig& copy = g_copyConfig->team.at(teamCopyPosition(810002).value());
    // Level and position are exactly the required ones, so both bounds are inclusive. Each refusal
    // below then breaks one condition and meets the other two.
    EXPECT_TRUE(isTeamCopyOffered(copy, {copy.level, copy.opensAt}, {copy.FrontID}));
    EXPECT_FALSE(isTeamCopyOffered(copy, {99, {9, 1}}, {}));
    EXPECT_FALSE(isTeamCopyOffered(copy, {99, {7, 4}}, {copy.FrontID}));
    EXPECT_FALSE(isTeamCopyOffered(copy, {copy.level - 1, copy.opensAt}, {copy.FrontID}));
    EXPECT_EQ(teamCopyPosition(800001), std::nullopt);
}

TEST(Instances, TheSourcesOfAnItemComeLatestFirst) {
    EXPECT_THAT(copiesDropping(402100), ElementsAre(800011, 800001));
    EXPECT_THAT(copiesDropping(1), IsEmpty());
}

TEST(OpenMaps, TheNextFloorIsTheFirstThatLiesHigher) {
    const OpenMapConfig& valley = g_openedCopyConfig->copyList.at(900001);
    // The entry to floor 1 leads down and is passed over; of 3 and 4, the first listed wins.
    const OpenMapFloor middle{.id = 2, .entries = {{.floor = 1}, {.floor = 3}, {.floor = 4}}};
    const FloorCondition* gate = nextFloorCondition(valley, middle);
    // Addresses are compared: the result points at the target floor's condition inside the table,
    // so it is valid only as long as the table is.
    ASSERT_EQ(gate, &valley.floor.at(3).condition.value());
    EXPECT_EQ(nextFloorCondition(valley, valley.floor.at(3)), nullptr);

    EXPECT_FALSE(isFloorConditionMet(*gate, gate->level, gate->killed_count - 1));
    // A kill count of -1 meets the kill condition, but the level is still required, as the next
    // line shows.
    EXPECT_TRUE(isFloorConditionMet(*gate, gate->level, -1));
    EXPECT_FALSE(isFloorConditionMet(*gate, gate->level - 1, -1));
}

TEST(OpenMaps, OnlyNpcsOfAGroupsNameCountForItsFigure) {
    const NpcConfig& slave = g_npcList.at(200167);
    const MonsterGroup mixed{.id = 7, .name = slave.name, .pos = {{1, 200001}, {4, slave.id}, {7, slave.id}}};
    const MonsterGroup strangers{.id = 8, .name = slave.name, .pos = {{1, 200001}}};
    const OpenMapFloor floor{.areas = {"areas", {{1, {.npcs = {mixed, strangers}}}, {2, {.npcs = {mixed}}}}}};

    const auto figures = monsterFigures(floor);
    ASSERT_EQ(figures.size(), 1U);
    // Two of the three NPCs in mixed bear its name, and the group stands in two areas, so 2 * 2 =
    // 4. The other group has no NPC of its name and gets no figure.
    EXPECT_EQ(figures.at(7).count, 4);
    // This is the life of one such NPC, not the sum over the four.
    EXPECT_EQ(figures.at(7).life, 196485);
}

TEST(OpenMaps, ABossHasTheLifeOfAllItsNpcsAndTheLevelOfItsNamesake) {
    OpenMapBoss boss{.name = g_npcList.at(200167).name, .npc = {{1, 202727}, {4, 200167}, {7, 202727}}};
    EXPECT_EQ(bossFullLife(boss), 2 * 9200000 + 196485);
    EXPECT_EQ(bossLevel(boss), 70);
    boss.name = "another";
    // With no NPC of the boss's name, the level comes out different instead of the lookup failing.
    EXPECT_EQ(bossLevel(boss), 123);

    boss.typeList = {{{{400144}, {400241}}}, {{{400144}}}};
    // 400144 is listed under both types but counts once, so three entries make two drops.
    EXPECT_EQ(bossDrops(boss).size(), 2U);
}

}  // namespace
}  // namespace ink::test
