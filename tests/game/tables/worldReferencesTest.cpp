/*
 * Follows the ids that one game table holds into the table they point to, and fails where the row
 * is missing. The small helpers at the top check items, fighters and city NPCs for many tests, and
 * take a referrer that only words the failure message. Most tests read whichever edition is
 * loaded; two switch editions themselves and end on the Chinese one. Besides plain references,
 * some tests hold rules on order and uniqueness, such as chains of opponents and guide steps, or
 * pin the contents of the fixed shops.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <string>
#include <tuple>

#include "game/formulas/MapIds.h"
#include "game/formulas/openMaps.h"
#include "game/formulas/rankActivity.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_activeness.h"
#include "game/tables/xml_boss.h"
#include "game/tables/xml_citytask.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_copyinfo.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_functionOpen.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_login_reward.h"
#include "game/tables/xml_market.h"
#include "game/tables/xml_npc.h"
#include "game/tables/xml_offlineReward.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_partytypeName.h"
#include "game/tables/xml_prestExchange.h"
#include "game/tables/xml_rankActivity.h"
#include "game/tables/xml_rewardpack.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_sects.h"
#include "game/tables/xml_seller.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_subtask.h"
#include "game/tables/xml_tasks.h"
#include "game/tables/xml_topvip.h"
#include "game/tables/xml_towerScene.h"
#include "game/tables/xml_vip.h"
#include "game/tables/xml_world.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

// Takes any range whose elements have an id, so the differing reward types can share it. An empty
// range passes.
void expectItems(const auto& items, std::string_view referrer) {
    for (const auto& item : items) EXPECT_ROW(g_items, item.id) << referrer;
}

void expectFighters(const List<BattlePosition>& positions, std::string_view referrer) {
    for (const BattlePosition& position : positions) EXPECT_ROW(g_npcList, position.npc) << referrer;
}

// The NPC must stand in that map and carry that function; being known elsewhere is not enough.
void expectNpcIn(int map, int npc, NpcFunction function) {
    EXPECT_EQ(g_sceneConfig.at(map).npc.at(npc).fun, function) << npc;
}

// A side task sends the player to the function that its type is about, so it opens with that function or later.
TEST(References, SideTasksOpenNoEarlierThanTheFunctionsThatTheyName) {
    // The function of each type, by its button's name; a type's own label may call it otherwise.
    const std::map<int, std::string> functionOfType{
        {1, "寻宝"},  {2, "竞技场"}, {3, "挑战"},    {4, "游历"},      {5, "强化"},  {6, "内功"},
        {7, "帮派"},  {8, "山庄"},   {10, "藏经阁"}, {11, "挖矿"},     {15, "漂流"}, {16, "心法"},
        {18, "灵宠"}, {19, "钓鱼"},  {30, "试炼塔"}, {31, "门派试炼"}, {32, "经脉"}};
    for (const auto& [index, trigger] : g_subtaskConfig->xmlTrigger) {
        // Whole-number division drops the place within the type and leaves the type. If the factor
        // were 1000, index 4007 would give type 4.
        const auto type = functionOfType.find(index / SUBTASK_TYPE_FACTOR);
        // Rows without a trigger, and types that the map above does not name, have nothing to
        // compare with and are skipped.
        if (!trigger || type == functionOfType.end()) continue;
        for (const auto& [function, row] : *g_funcOpenConfig) {
            // The match goes by the button's text, so renaming a button in the table without
            // changing the map above would silently end the check for its type.
            if (row.btnname == type->second && row.afterTask) {
                EXPECT_TRUE(trigger->isAfterTask(*row.afterTask))
                    << "side task " << index << " opens before " << type->second;
            }
        }
    }
}

TEST(References, Scenes) {
    // Open maps with an id above this bound must have a row among the opened maps. The bound
    // itself is outside the check: 200001 is looked up, 200000 is not.
    constexpr int ALLIANCE_MAPS_END = 200000;
    for (const auto& [id, entry] : g_worldConfig) {
        if (entry.type != WorldEntryType::OpenMap) {
            EXPECT_ROW(g_sceneConfig, id) << "the world map";
        } else if (id > ALLIANCE_MAPS_END) {
            EXPECT_ROW(g_openedCopyConfig->copyList, id) << "the world map";
        }
    }
    expectNpcIn(MAIN_CITY_MAP, g_seller->npcid, NpcFunction::Seller);
    expectNpcIn(MAIN_CITY_MAP, DAILY_TASK_NPC, NpcFunction::DailyTasks);
    expectNpcIn(MAIN_CITY_MAP, COMPOSITE_NPC, NpcFunction::Composite);
    expectNpcIn(GANG_CITY_MAP, CITY_TASK_NPC, NpcFunction::CityTasks);
    expectNpcIn(GANG_CITY_MAP, TREASURE_GUARD_NPC, NpcFunction::TreasureGuard);
}

TEST(References, Fighters) {
    for (const auto& [id, npc] : g_npcList) {
        EXPECT_FALSE(g_heroes.contains(id)) << "NPC " << id << " would hide a hero in battle";
        // The skill is stored as text. std::stoi reads the leading number and ignores what
        // follows, so "12,13" would check only 12, and text that starts with no number throws.
        EXPECT_ROW(g_skillconfig, std::stoi(npc.skill)) << "NPC " << id;
    }
    for (const BossConfig& boss : g_bossConfig->bossMsg) {
        EXPECT_ROW(g_npcList, boss.main_id) << boss.name;
        for (const int item : boss.item) EXPECT_ROW(g_items, item) << boss.name;
        expectItems(boss.specialrewards, boss.name);
    }
}

TEST(References, Instances) {
    const auto& story = g_copyConfig->story;
    // What story and team instances have in common. Even a team instance names its predecessor
    // among the story instances, and the scene goes by mapid while the item list goes by the
    // instance's own id.
    const auto expectShared = [&](const CopyConfig& copy) {
        EXPECT_ROW_OR_NONE(story, copy.FrontID) << copy.Name;
        EXPECT_ROW(g_sceneConfig, copy.mapid) << copy.Name;
        expectItems(g_copyinfoConfig.at(copy.id), copy.Name);
    };
    for (const TeamCopyConfig& copy : g_copyConfig->team) expectShared(copy);
    for (const auto& [id, copy] : story) {
        expectShared(copy);
        int before = 0;
        // std::exchange hands back the previous opponent's id and stores this one for the next
        // turn. Opponents 11, 12, 13 must therefore name 0, 11, 12 as the one before them.
        for (const CopyNpc& npc : copy.level.npc) EXPECT_EQ(npc.frontID, std::exchange(before, npc.id)) << copy.Name;
        // The value is still 0 if the loop never ran, which is how an empty list of opponents
        // shows.
        EXPECT_NE(before, 0) << copy.Name << " has no opponent";
    }
    // The loops above look up a row for each instance; the count adds the other direction, so that
    // a leftover row without an instance fails too.
    EXPECT_EQ(g_copyinfoConfig.size(), story.size() + g_copyConfig->team.size());
}

// Checks one floor against its own map and the shared tables. A portal's target is looked up in
// the same map, so portals cannot lead to another map's floor.
void expectFloor(const OpenMapConfig& map, const OpenMapFloor& floor) {
    for (const FloorPortal& portal : floor.entries) EXPECT_ROW(map.floor, portal.floor) << floor.name;
    if (floor.condition) {
        EXPECT_ROW(g_npcList, floor.condition->killed_npcid) << floor.name;
    }
    // The two must agree both ways: a floor with a boss time needs a timed boss, and a timed boss
    // needs a time.
    EXPECT_EQ(timedBoss(floor) != nullptr, floor.cd_boss != 0) << floor.name;
    for (const auto& [id, area] : floor.areas) {
        for (const MonsterGroup& group : area.npcs) {
            expectFighters(group.pos, floor.name);
            // Figures are keyed by the group's id, so a group that finds no figure is missing here
            // even when all its fighters exist.
            EXPECT_TRUE(monsterFigures(floor).contains(group.id)) << group.name << " has no NPC of its name";
        }
    }
    for (const OpenMapBoss& boss : floor.bosses) {
        expectFighters(boss.npc, boss.name);
        for (const BossDropKind& kind : boss.typeList) expectItems(kind.items, boss.name);
        // The call data must be present on maps from GANG_BOSS_MAP upwards and absent on those
        // below.
        EXPECT_EQ(boss.callboss.has_value(), map.id >= GANG_BOSS_MAP) << boss.name;
    }
}

TEST(References, OpenMaps) {
    // The Chinese edition comes last, so its tables are the ones left loaded for the next test.
    for (const char* edition : {"vi", "zh"}) {
        useTables(edition);
        for (const auto& [id, map] : g_openedCopyConfig->copyList) {
            for (const OpenMapDrop& drop : map.dropTip) EXPECT_ROW_OR_NONE(g_items, drop.itemId) << map.name;
            for (const auto& [floorId, floor] : map.floor) expectFloor(map, floor);
        }
        // The list places each map at its id's distance from the first, and the gang calls the bosses of one floor.
        int listed = OPENINSTANCE_ID_START;
        // The counter rises before each comparison, so the first listed map must have
        // OPENINSTANCE_ID_START + 1, the second + 2 and so on. A gap or a swapped pair fails.
        for (const OpenMapConfig* map : listedOpenMaps()) EXPECT_EQ(map->id, ++listed) << edition;
        EXPECT_FALSE(g_openedCopyConfig->copyList.at(GANG_BOSS_MAP).floor.at(1).bosses.empty()) << edition;
    }
}

// A guardian of a sect floor is fought as the NPC of its name and model, so that the fight shows whom the floor shows.
TEST(References, SectGuardians) {
    for (const char* edition : {"vi", "zh"}) {
        useTables(edition);
        for (const auto& [sectId, sect] : g_sectsConfig->list) {
            for (const auto& [floorId, floor] : sect.scene) {
                for (const auto& [difficulty, npcs] : floor.npcs) {
                    for (const auto& [id, guardian] : npcs) {
                        int fighters = 0;
                        for (const auto& [npcId, npc] : g_npcList) {
                            // Each match adds 1. The model is text in the NPC table and a number
                            // on the guardian, so it is turned into text first, and both name and
                            // model must agree.
                            fighters += npc.name == guardian.name && npc.modelID == std::to_string(guardian.modelID);
                        }
                        // Exactly one is wanted: 0 would leave the guardian without a fighter, and
                        // 2 would leave it open which of them is meant.
                        EXPECT_EQ(fighters, 1)
                            << edition << " " << sect.name << " " << floor.name << " " << guardian.name;
                    }
                }
            }
        }
    }
}

// Looks for a model among the floor's figures by the model of their group, which is stored as
// text.
bool hasModel(const OpenMapFloor& floor, int model) {
    return std::ranges::any_of(monsterFigures(floor),
                               [&](const auto& figure) { return figure.second.group->model == std::to_string(model); });
}

TEST(References, DailyTasks) {
    // Three tables run in parallel here: map, floor and npc all use the band and then the monster
    // as keys, so an entry added to the first needs its partner in the other two.
    const DailyTaskTargets& targets = g_dailyTaskConfig->levels;
    for (const auto& [band, monsters] : targets.map) {
        for (const auto& [monster, mapId] : monsters) {
            const OpenMapFloor& floor =
                g_openedCopyConfig->copyList.at(mapId).floor.at(targets.floor.at(band).at(monster));
            // The values under npc are model numbers, not NPC ids, so they are sought among the
            // floor's figures instead of in the NPC table.
            for (const int model : targets.npc.at(band).at(monster)) EXPECT_TRUE(hasModel(floor, model)) << floor.name;
        }
    }
    for (const auto& [id, dialog] : g_dailyTaskConfig->dialogs) {
        EXPECT_ROW(g_dailyTaskConfig->dialogtypes, dialog.type) << dialog.name;
    }
}

TEST(References, TaskRewards) {
    // A reward item may also name the hero who puts it on at once; that field may hold none, but a
    // hero it does name must exist.
    for (const auto& [id, chapter] : g_tasksConfig) {
        for (const auto& [taskId, task] : chapter.tasks) {
            expectItems(task.reward.item, task.name);
            for (const ItemReward& item : task.reward.item)
                EXPECT_ROW_OR_NONE(g_heroes, item.autowearheroid) << task.name;
        }
    }
    for (const auto& [index, reward] : g_subtaskConfig->xmlReward) expectItems(reward.item, "a side task");
    for (const auto& [id, degree] : g_citytaskConfig->degrees) {
        // City tasks keep their rewards in a numbered list, and the entry at 1 is the one checked.
        for (const auto& [taskId, task] : degree.task) expectItems(task.rewards.at(1).item, "a city task");
    }
    for (const auto& [id, chest] : g_activeness->reward) expectItems(chest.item, "an activeness chest");
    for (const auto& [id, tab] : g_activeness->type) {
        for (const int task : tab.str) EXPECT_ROW(g_activeness->task, task) << tab.name;
    }
}

TEST(References, WelfareRewards) {
    // Goes through the VIP levels rather than the rewards, so a level that has no daily reward
    // shows up as well.
    for (const auto& [level, vip] : g_vip) expectItems(g_login_reward->daily_rewards.at(level).item, "a VIP reward");
    for (const LoginDayReward& day : g_login_reward->login_reward) expectItems(day.item, "a login reward");
    for (const auto& [id, step] : g_rewardpack->onlineReward.at(1).level)
        expectItems(step.reward.item, "an online reward");
    for (const auto& [id, choice] : g_offlineReward->offlineReward)
        expectItems(choice.reward.at(1).item, "an offline reward");
    for (const RankActivityRewards& type : g_rankActivity->rankReward) {
        for (const RankActivityPlace& place : type.rewards) expectItems(place.reward.item, "a rank reward");
    }
    // Each day pays each band of places, and its view link shows what.
    for (const RankActivityDay& day : g_rankActivity->day) {
        for (int band = 1; band <= 5; ++band) {
            // Each band from 1 to 5 is turned into a rank first, because the lookup takes a day
            // and a rank. A null result means that the day pays nothing for that band.
            EXPECT_NE(data_Utils_xmlUtils_getRankActivityByRankReward(day.id, bandRewardRank(band)), nullptr)
                << "day " << day.id << " band " << band;
        }
    }
}

TEST(References, FixedShops) {
    for (const MarketSection* tab : {&g_market->goldMarket, &g_market->foobMarket}) {
        for (const MarketGood& good : tab->item) EXPECT_ROW(g_items, good.itemId) << "the mall";
    }
    // The seller calls the item's id modelid, but it is looked up among the items like the other
    // shops' ids.
    for (const auto& [id, good] : g_seller->kItem) EXPECT_ROW(g_items, good.modelid) << "the seller";
    for (const PrestigeGood& good : g_prestExchange) EXPECT_ROW(g_items, good.item_id) << "the prestige exchange";
}

// The mall's goods go to the server by their place, so the shipped tabs hold their sizes, first goods and price spans.
TEST(References, FixedShopsShipTheirGoods) {
    // An ASSERT inside the lambda leaves only the lambda, so a wrong size in one tab does not keep
    // the other tab and shops from being checked.
    const auto expectTab = [](const MarketSection& tab, int size, MarketGood first, int lowest, int highest) {
        // The size comes first because the lines below need a good at place 1 and a list that is
        // not empty.
        ASSERT_EQ(tab.item.size(), size);
        const MarketGood& head = tab.item.at(1);
        EXPECT_EQ(std::tie(head.itemId, head.price, head.hot), std::tie(first.itemId, first.price, first.hot));
        // The projection compares goods by price alone, and the two results are whole goods, whose
        // prices are then read.
        const auto [low, high] = std::ranges::minmax(tab.item, {}, &MarketGood::price);
        EXPECT_EQ(std::pair(low.price, high.price), std::pair(lowest, highest)) << first.itemId;
    };
    // Twenty goods, of which the first is item 400727 at a price of 25; the cheapest costs 5 and
    // the dearest 248.
    expectTab(g_market->goldMarket, 20, {400727, 25, 1}, 5, 248);
    expectTab(g_market->foobMarket, 37, {400406, 2500, 1}, 2500, 40000);

    EXPECT_EQ(g_seller->npcid, 300225);
    // Keys start at 0 here, while the mall's places start at 1. Each entry holds the item, its
    // price in gold and whether it belongs to an activity.
    const std::map<int, std::tuple<int, int, bool>> seller{
        {0, {400261, 10, false}}, {1, {400262, 50, false}}, {2, {400233, 5, false}},  {3, {400235, 20, false}},
        {4, {400668, 50, true}},  {5, {400785, 50, true}},  {6, {400794, 488, true}}, {7, {400821, 50, true}},
        {8, {401024, 20, true}},  {9, {401023, 188, true}}, {10, {401036, 50, true}}};
    // The loop below goes through the expected goods only, so this count is what catches an extra
    // one in the table.
    EXPECT_EQ(g_seller->kItem.size(), seller.size());
    for (const auto& [id, good] : seller) {
        const SellerGood& row = g_seller->kItem.at(id);
        EXPECT_EQ(std::tuple(row.modelid, row.gold, row.is_activity), good) << id;
    }

    const List<PrestigeGood>& prestige = *g_prestExchange;
    // Stops the test on a wrong size, since places up to 41 are read next.
    ASSERT_EQ(prestige.size(), 41);
    // The amounts needed are pinned at the ends of two runs, places 1 to 8 and 9 to 41. Place 9
    // starts low again, at 80000 after the 9000000 of place 8.
    EXPECT_EQ(std::pair(prestige.at(1).need, prestige.at(8).need), std::pair(1500000, 9000000));
    EXPECT_EQ(std::pair(prestige.at(9).need, prestige.at(41).need), std::pair(80000, 7500000));
}

TEST(References, TowerAndSects) {
    EXPECT_ROW(g_items, g_tower->useItem) << "the tower";
    for (const auto& [id, reward] : g_tower->rewardList) expectItems(reward.item, "a tower reward");
    for (const auto& [id, floor] : g_tower->floorList) {
        EXPECT_ROW(g_tower->rewardList, floor.box.rewardID) << "tower floor " << id;
        // The reward's id is the key and its chance the value; only the key is a reference.
        for (const auto& [reward, chance] : floor.proReward)
            EXPECT_ROW(g_tower->rewardList, reward) << "tower floor " << id;
    }
    for (const auto& [id, sect] : g_sectsConfig->list) {
        // Both difficulties must have an entry of their own in the sect's rewards.
        for (const int difficulty : {SECT_NORMAL, SECT_HARD}) expectItems(sect.rewards.at(difficulty).items, sect.name);
        for (const auto& [floorId, floor] : sect.scene) {
            for (const FloorPortal& portal : floor.entry) EXPECT_ROW(sect.scene, portal.floor) << sect.name;
        }
    }
}

TEST(References, AnnouncedFunctions) {
    for (const char* key :
         {"Tower",   "Rank",       "LoginReward", "EscapeKill", "Torrent",  "Mine",        "Intruder",
          "Race",    "Fossick",    "Challenge",   "Pet",        "Book",     "HeartMethod", "MountainVillaMain",
          "Faction", "InnerForce", "Equip",       "League",     "TeamCopy", "SectsSelect", "Brisk",
          "Travel",  "MineBattle", "Pub",         "GodWeapon"}) {
        EXPECT_ROW(g_funcBtnNameList, key) << "a popup";
    }
}

TEST(References, HeroKinds) {
    for (const auto& [id, hero] : g_heroes) {
        // The party is a bit flag, and the count of zero bits below its lowest set bit is the
        // row's key: 1 gives 0, 4 gives 2. With no bit set the count is the full width of the
        // type, 32 for a 32-bit unsigned.
        EXPECT_ROW(g_kPartyTypeName, std::countr_zero(static_cast<unsigned>(hero.party))) << "hero " << id;
    }
}

TEST(References, VipPrivileges) {
    // Every level from 0 holds all the privileges, each with its label and what it grants, and the comparison panel
    // names only privileges that the levels hold.
    constexpr int PRIVILEGES = 39;
    for (const auto& [level, vip] : g_vip) {
        EXPECT_EQ(vip.Item.size(), PRIVILEGES) << "VIP " << level;
        for (const auto& [type, privilege] : vip.Item) {
            EXPECT_FALSE(privilege.name.empty() || privilege.comment.empty())
                << "VIP " << level << ", privilege " << static_cast<int>(type);
        }
    }
    EXPECT_EQ(highestVipLevel(), 12);
    for (const VipComparisonRow& row : g_topvip->showlist) EXPECT_TRUE(g_vip.at(1).Item.find(row.id)) << row.text;
}

TEST(References, Guide) {
    // The steps that screens test, set or complete.
    constexpr std::pair<int, int> NAMED_STEPS[] = {
        {200, 202}, {241, 241}, {246, 247}, {250, 252}, {300, 303}, {326, 326}, {350, 356}, {400, 403},
        {450, 453}, {500, 503}, {550, 554}, {600, 601}, {603, 604}, {608, 608}, {610, 625}, {650, 656},
        {700, 706}, {750, 758}, {800, 805}, {850, 851}, {900, 905}, {999, 999}};
    for (const auto& [first, last] : NAMED_STEPS) {
        // Both ends of a range count: {250, 252} checks 250, 251 and 252, and {241, 241} checks
        // one step.
        for (int step = first; step <= last; ++step) EXPECT_ROW(g_newGuid, step) << "a screen";
    }
    // A step finds its screen by the screen's name, so each name must go with one tag and each tag with one name.
    std::map<std::string, std::string> nameOfTag, tagOfName;
    for (const auto& [id, step] : g_newGuid) {
        // try_emplace keeps the first name stored for a tag and returns it. If a tag comes with X
        // and later with Y, the second turn compares X with Y and fails.
        EXPECT_EQ(nameOfTag.try_emplace(step.ModuleTag, step.ModuleName).first->second, step.ModuleName) << id;
        // The same in the other direction, needed because two tags that share one name would pass
        // the line above.
        EXPECT_EQ(tagOfName.try_emplace(step.ModuleName, step.ModuleTag).first->second, step.ModuleTag) << id;
    }
    for (const auto& [id, step] : g_newGuid) {
        // This value marks the end of a series and is not a step's id, so there is no row to look
        // for.
        if (step.NextID == GUIDE_BETWEEN_SERIES) continue;
        EXPECT_ROW(g_newGuid, step.NextID) << "step " << id;
        // Ids that only rise cannot form a loop. With 5 leading to 7 and 7 back to 5, step 7
        // fails.
        EXPECT_GT(step.NextID, id) << "a chain must end";
    }
}

}  // namespace
}  // namespace ink::test
