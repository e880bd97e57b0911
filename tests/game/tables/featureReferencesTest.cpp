/*
 * Walks the feature tables and checks that ids held in one table lead to rows in another. The
 * tests read shared global tables and change none of them, so they do not depend on one another's
 * order. EXPECT_ROW demands a row for the id, while EXPECT_ROW_OR_NONE also takes zero, which
 * stands for no reference. The text streamed after a check names the row that holds the id, so
 * that a failure leads back to its entry. Some tests also pin exact numbers that the game's rules
 * and screens count on.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "game/formulas/gangRules.h"
#include "game/formulas/hallOfFame.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/tables/xml_champion.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_dailyCommodity.h"
#include "game/tables/xml_dailyRecharge.h"
#include "game/tables/xml_dig.h"
#include "game/tables/xml_discount.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_escapeKill.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_firstRecharge.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_fossickItem.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_innerforce.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_league.h"
#include "game/tables/xml_meridian.h"
#include "game/tables/xml_mineBattle.h"
#include "game/tables/xml_pet_suit.h"
#include "game/tables/xml_rareTreasure.h"
#include "game/tables/xml_reward.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_suitStone.h"
#include "game/tables/xml_training.h"
#include "game/tables/xml_travel.h"
#include "game/tables/xml_treasure.h"
#include "game/tables/xml_workshop.h"
#include "game/tables/xml_xinfa.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

// Takes any range whose elements can be read as ItemReward, and an empty one passes. The owner is
// only a label for the failure message.
void expectItems(const auto& items, std::string_view owner) {
    for (const ItemReward& item : items) EXPECT_ROW(g_items, item.id) << owner;
}

TEST(References, Cultivation) {
    // A wash pill needs more than an item row: its count limit must be set as well.
    for (const auto& [pill, wash] : g_innerforce->wash) EXPECT_TRUE(g_items.at(pill).countlimit) << pill;
    for (const auto& [id, method] : g_xinfa) EXPECT_ROW(g_items, method.model_id) << "heart method " << id;
    // The bonuses hold the steps that the screens show, each later step taking the place of its partner ten before.
    constexpr int PAIRS = 10;
    for (const auto& [id, method] : g_xinfa) {
        // Both ends are included, so skil needs an entry for each level from 1 to the top one,
        // even where no step is reached yet and the total is 0.
        for (int level = 1; level <= HEART_METHOD_TOP_LEVEL; ++level) {
            std::map<int, double> fromSteps;
            for (int step = 0; step < PAIRS; ++step) {
                const HeartMethodStep& first = method.trigger.at(step);
                const HeartMethodStep& later = method.trigger.at(step + PAIRS);
                // The pair is summed under the first step's type, so a partner of another type
                // would spoil the totals; the assertion ends the test there.
                ASSERT_EQ(first.type, later.type) << "heart method " << id;
                // Say the first step gives 5 from level 10 and its partner 12 from level 50: level
                // 9 adds 0, level 49 adds 5 and level 50 adds 12, not 17. Several pairs may share
                // a type, hence the sum.
                fromSteps[first.type] += level >= later.level ? later.val : level >= first.level ? first.val : 0;
            }
            for (const auto& [type, total] : fromSteps) {
                // The tolerance absorbs the rounding of added fractions, which need not match the
                // stored total bit for bit.
                EXPECT_NEAR(method.skil.at(type).at(level), total, 1e-9) << "heart method " << id << " level " << level;
            }
        }
    }
    // An advance leads to another heart method and costs an item, so its two ids belong to
    // different tables.
    for (const auto& [id, advance] : g_xinfa->advances) {
        EXPECT_ROW(g_xinfa, advance.postid) << "the advance of " << id;
        EXPECT_ROW(g_items, advance.itemid) << "the advance of " << id;
    }
    for (const auto& [id, meridian] : g_meridian->meridians) {
        EXPECT_ROW_OR_NONE(g_items, meridian.activationItem.value_or(0)) << "meridian " << id;
        // Point ids are looked up within their own meridian: neither the end point nor a
        // predecessor may lie in another one. A predecessor of zero means that the point has none.
        EXPECT_ROW(meridian.points, meridian.endPoint) << "meridian " << id;
        for (const auto& [pointId, point] : meridian.points) {
            for (const int pre : point.pre) EXPECT_ROW_OR_NONE(meridian.points, pre) << "meridian " << id;
        }
    }
    for (const auto& [id, item] : g_training->items) EXPECT_ROW(g_items, item.modelid) << "training item " << id;
    for (const auto& [id, position] : g_training->positions) {
        for (const auto& [level, breakthrough] : position.breachs) {
            // A breakthrough names two things by ids of different kinds: tupoitemid is a row of
            // the item table, useitemid a row of the training items.
            EXPECT_ROW(g_items, breakthrough.tupoitemid) << "breakthrough " << level;
            EXPECT_ROW(g_training->items, breakthrough.useitemid) << "breakthrough " << level;
        }
    }
    for (const GodWeaponConfig& weapon : g_godWeapon->godWeapon) {
        EXPECT_ROW(g_items, weapon.itemId) << weapon.name;
        // The level is only the key here; the value is the skill id that must exist.
        for (const auto& [level, skill] : weapon.skills) EXPECT_ROW(g_skillconfig, skill) << weapon.name;
        for (const auto& [seal, reward] : weapon.sealRewards) expectItems(reward.item, weapon.name);
    }
}

TEST(References, StonesAndCrystals) {
    for (const auto& [id, stone] : g_suitStone->stones) {
        for (const auto& [sum, effect] : stone.effects) EXPECT_ROW(g_suitStone->effects, effect.id) << "stone " << id;
        for (const auto& [level, row] : stone.levels) {
            // Breaking a stone down must always name a crystal, whereas the upgrade may name none,
            // written as zero.
            EXPECT_ROW(g_suitStone->crystals, row.resolve.crystal) << "stone " << id;
            EXPECT_ROW_OR_NONE(g_suitStone->crystals, row.upgrade.crystal) << "stone " << id;
        }
    }
    for (const auto& [id, advance] : g_suitStone->advances) {
        EXPECT_ROW(g_suitStone->stones, advance.postid) << "the advance of " << id;
        EXPECT_ROW(g_items, advance.itemid) << "the advance of " << id;
    }
    for (const DigLevel& level : g_dig->kItems) {
        // What a dig level yields must carry a quality upgrade value, and the level's type must
        // pick an entry of kIdentify whose own item exists.
        EXPECT_TRUE(g_items.at(level.item_id).qualityUpgradeValue) << "dig level " << level.id;
        EXPECT_ROW(g_items, g_dig->kIdentify.at(level.type).itemID) << "dig level " << level.id;
    }
    for (const auto& [box, models] : g_fossickItem->rewardItem) {
        for (const int model : models) EXPECT_ROW(g_items, model) << "box " << box;
    }
}

TEST(References, Pets) {
    for (const auto& [step, skill] : g_combatPet->petList.at(COMBAT_PET_ID).skillList) {
        EXPECT_ROW(g_skillconfig, skill) << "pet skill step " << step;
    }
    // Pet fruit is held to the same rule as the wash pills: an item row with its count limit set.
    for (const auto& [model, fruit] : g_combatPet->fruit) EXPECT_TRUE(g_items.at(model).countlimit) << model;
    for (const FishConfig& fish : g_fish) EXPECT_ROW(g_items, fish.id) << fish.name;
    for (const BaitConfig& bait : g_bait) EXPECT_ROW(g_items, bait.type) << bait.name;
    for (const RareTreasure& treasure : g_rareTreasureConfig->chapter.at(RARE_TREASURE_CHAPTER).item) {
        // Follows a chain: the treasure's item gives a pet suit, the suit gives a row of
        // g_rewardSuit, and that row must have a title.
        EXPECT_TRUE(g_rewardSuit.at(g_items.at(treasure.itemId).petSuitId.value_or(0)).title_id) << treasure.itemId;
        for (const RareTreasureNeed& need : treasure.exchangeItem) {
            EXPECT_ROW_OR_NONE(g_items, need.itemId) << "treasure " << treasure.itemId;
            // Something asked for in exchange may be an item, a pet suit or both, so either id may
            // be zero, but one that is given must be found.
            EXPECT_TRUE(need.petSuitId == 0 || findPetSuit(need.petSuitId)) << need.petSuitId;
        }
    }
}

TEST(References, ItemsThatNameCostumesAndStones) {
    for (const auto& [id, item] : g_items) {
        EXPECT_ROW_OR_NONE(g_fashion, item.fashionId.value_or(0)) << "item " << id;
        EXPECT_TRUE(!item.petSuitId || findPetSuit(*item.petSuitId)) << "item " << id;
        // Reads as "if it is a stone pack, then its first content is a known stone". The type is
        // tested first so that obtain.at(0) is not reached for other items, whose list may be
        // empty. The crystal check below works the same way.
        EXPECT_TRUE(item.itemType != ItemType::SuitStonePack || g_suitStone->stones.contains(item.obtain.at(0).id))
            << id;
        EXPECT_TRUE(item.itemType != ItemType::CrystalPack || g_suitStone->crystals.contains(item.obtain.at(0).id))
            << id;
    }
}

TEST(References, Estate) {
    for (const auto& [id, product] : g_workshop->produce_item) EXPECT_ROW(g_items, id) << "the workshop";
    for (const auto& [id, material] : g_blacksmithshop->produce_good) EXPECT_ROW(g_items, id) << "the blacksmith";
    for (const auto& [grade, builds] : g_blacksmithshop->produce_level) {
        EXPECT_ROW(g_XmlEstate->targetItemScore, grade) << "the blacksmith";
        // The grade is the key of the list and must equal the use level of each item in it; the
        // check above ties the same grade to a target score.
        for (const int model : builds.item) EXPECT_EQ(g_items.at(model).useLevel, grade) << model;
    }
    for (const auto& [id, item] : g_items) {
        // Equipment of any use level needs a target score row, so a new level of gear in the item
        // table calls for a new row in the estate table too.
        EXPECT_TRUE(!item.isEquipment() || g_XmlEstate->targetItemScore.contains(item.useLevel)) << "founding " << id;
    }
    for (const auto& [id, good] : g_dailyCommodityConfig->itemList) EXPECT_ROW(g_items, good.item_id) << "stock " << id;
    // A booth's frame is the item frame of the quality whose colour its name wears, white for the plainest.
    const std::map<std::string, int> frameOfNameColour{
        {"0xFFFFFF", 1100015}, {"0x33CCFF", 1100014}, {"0x66FF33", 1100013}, {"0xCC66FF", 1100012}};
    for (const auto& [id, goods] : g_XmlEstate->boothsItem) {
        expectItems(goods.reward_item, goods.name);
        // The two picture ids lie ten apart: a booth named in white, 0xFFFFFF, must have
        // quality_ImageIco 1100005, as 1100005 + 10 = 1100015. A colour outside the map has no
        // frame to compare with, so a new quality needs an entry there.
        EXPECT_EQ(goods.quality_ImageIco + 10, frameOfNameColour.at(goods.quality_namecolor)) << goods.name;
    }
    // Only the reward box of the wing's own level is looked at, so each wing must have a box under
    // that level.
    for (const auto& [level, wing] : g_XmlEstate->estateWing) expectItems(wing.boxreward.at(level).obtain, wing.name);
    for (const auto& [level, hall] : g_XmlEstate->hallInfo) {
        // Three tables share the hall level as their key. A level added to hallInfo alone fails
        // here until both the Level and the MiniLevel lists have it.
        EXPECT_ROW(g_XmlMountainVilla->updatelevel.Level, level) << "the hall";
        EXPECT_ROW(g_XmlMountainVilla->updatelevel.MiniLevel, level) << "the hall";
    }
    for (const auto& [level, servant] : g_XmlEstate->servant) {
        EXPECT_ROW(g_XmlMountainVilla->Slavey_updateinfo, level) << servant.name;
    }
}

// A new estate may set up four booths at once: three of money that run one, two and three hours, and a dearer one of
// an item, as the booths' rules and the management screen tell the player.
TEST(References, TheBoothsOfTheFirstHallLevel) {
    // One expected booth, filled in member order by the braces below; items is a total count and
    // not a number of reward entries.
    struct Booth {
        int id;
        double cost, money;
        int items, hours;
    };
    for (const Booth& expected : {Booth{1, 5000, 30000, 0, 1}, Booth{2, 5000, 50000, 0, 2}, Booth{3, 5000, 75000, 0, 3},
                                  Booth{4, 50000, 0, 5, 2}}) {
        const BoothGoodsConfig& booth = g_XmlEstate->boothsItem.at(expected.id);
        EXPECT_EQ(booth.ownLvl, 1) << expected.id;
        EXPECT_EQ(booth.costs_money, expected.cost) << expected.id;
        EXPECT_EQ(booth.reward_money, expected.money) << expected.id;
        int items = 0;
        // Counts are added up, so the five items of booth 4 may be spread over several entries.
        // The booths that pay money must total zero.
        for (const ItemReward& item : booth.reward_item) items += item.count;
        EXPECT_EQ(items, expected.items) << expected.id;
        // The table keeps the running time in seconds: the two hours of booth 4 are 7200.
        EXPECT_EQ(booth.cdTime, expected.hours * 3600) << expected.id;
    }
}

TEST(References, GangsAndWars) {
    const GangSkillTable& skills = g_gang->skills;
    for (const int id : skills.kDefSkillsID) EXPECT_ROW(skills.kSkillsInfo, id) << "founding";
    for (const auto& [id, guard] : g_treasureConfig.at(1).guard) {
        // A guard's id is not itself a skill id; gangSkillOfTreasure turns the one into the other
        // before the lookup.
        EXPECT_ROW(skills.kSkillsInfo, gangSkillOfTreasure(id)) << guard.name;
    }
    // The first treasure is kept by two dozen guards of one kind.
    const TableMap<BattlefieldNpc>& keepers = g_treasureConfig.at(1).guard.at(1).npcList;
    EXPECT_EQ(keepers.size(), 24);
    for (const auto& [id, keeper] : keepers) {
        // Each keeper is compared with keeper 1, so the rows must stay alike without the model or
        // the name being fixed here.
        EXPECT_EQ(keeper.modelID, keepers.at(1).modelID) << id;
        EXPECT_EQ(keeper.name, keepers.at(1).name) << id;
    }
    for (const auto& [id, scene] : g_leagueConfig->scene) {
        for (const AllianceEntry& entry : scene.entries) {
            // An entry states its destination twice, as a scene of this table in alli_id and as a
            // map in scene. The two must agree, so a change of a scene's map_id has to be carried
            // over to the entries that lead there.
            EXPECT_EQ(g_leagueConfig->scene.at(entry.alli_id).map_id, entry.scene) << scene.name;
        }
    }
    for (const auto& [id, task] : g_leagueConfig->tasks.taskList) EXPECT_ROW(g_rewardConfig, task.reward) << task.name;
    // The name is stored in both tables, and renaming a city in one of them alone fails here.
    for (const auto& [id, city] : g_citywarXml->citys) EXPECT_EQ(g_sceneConfig.at(city.mapId()).name, city.name);
    // The server names a city's soldiers by ids of their own: ten spearmen and captains, from 1 in the first city
    // and from 11 in the second.
    for (const auto& [cityId, firstSoldier] : {std::pair{2, 1}, std::pair{4, 11}}) {
        const WarCityConfig& city = g_citywarXml->citys.at(cityId);
        // The size and the ten lookups together leave no room for other ids: city 2 holds exactly
        // 1 to 10 and city 4 exactly 11 to 20.
        EXPECT_EQ(city.npcList.size(), 10) << city.name;
        for (int soldier = 0; soldier < 10; ++soldier) {
            const BattlefieldNpc* row = city.npcList.find(firstSoldier + soldier);
            // A lost soldier gives a null row, which the next check would dereference, so the test
            // has to end here.
            ASSERT_TRUE(row) << city.name << " lacks soldier " << firstSoldier + soldier;
            // The first five ids have one look and the last five the other: in city 4 soldiers 11
            // to 15 use 1060195 and 16 to 20 use 1060194.
            EXPECT_EQ(row->modelID, soldier < 5 ? 1060195 : 1060194) << city.name << " soldier " << soldier;
        }
    }
    for (const auto& [type, box] : g_mineBattle->materials)
        EXPECT_ROW(g_items, box.reward.item.id) << "mine box " << type;
    for (const ChampionGood& good : g_championConfig->exchangeItems)
        EXPECT_ROW(g_items, good.item_id) << "the championship";

    // The single rewards are one flat list with a share of ELITES_PER_DIFFICULTY entries for each
    // level, so a new level needs that many more rewards.
    EXPECT_EQ(g_pkelite->single_rewards.size(), g_pkelite->levels.size() * ELITES_PER_DIFFICULTY);
    for (const FameReward& reward : g_pkelite->single_rewards) expectItems(reward.items, "an elite");
    for (const FameReward& reward : g_pkelite->pk_rewards) expectItems(reward.items, "a score reward");
}

TEST(References, BookHouse) {
    EXPECT_ROW(g_items, g_bookshouse->keyModelID) << "the key";
    for (const BookHouseFloor& floor : g_bookshouse->kHouses) {
        // The floor's id is the key of its rewards, and what those list are kinds of
        // g_books->reses, not item ids.
        for (const int kind : g_bookshouse->kRewards.at(floor.id).kItems)
            EXPECT_ROW(g_books->reses, kind) << floor.name;
        for (const auto& [id, area] : floor.kAreas) EXPECT_ROW(g_bookshouse->kNpcGroup, area.npcgroup) << floor.name;
    }
    // Each floor yields a run of kinds that climbs with it, four at most.
    const std::vector<std::pair<int, int>> yields{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5},
                                                  {2, 5}, {3, 6}, {4, 7}, {5, 8}};
    // Must hold before the loop, which takes the floors to be numbered from 1 without gaps and
    // looks each of them up.
    ASSERT_EQ(g_bookshouse->kHouses.size(), static_cast<int>(yields.size()));
    for (int floor = 1; floor <= static_cast<int>(yields.size()); ++floor) {
        // Floors count from 1 and the list from 0: floor 7 reads entry 6, the pair 3 and 6, and so
        // must yield the kinds 3, 4, 5 and 6.
        const auto [first, last] = yields[floor - 1];
        std::vector<int> kinds;
        for (int kind = first; kind <= last; ++kind) kinds.push_back(kind);
        const List<int>& yielded = g_bookshouse->kRewards.at(floor).kItems;
        // Copied into a vector for an exact comparison, in which the order of the kinds counts as
        // well.
        EXPECT_EQ(std::vector<int>(yielded.begin(), yielded.end()), kinds) << "floor " << floor;
    }
    for (const auto& [model, book] : g_books->books) {
        // A book's key is also its item id, and the skill is named by the item row rather than the
        // book row.
        EXPECT_ROW(g_skillconfig, g_items.at(model).skillID) << book.name;
        // The exchange frames a book in its own quality, the bag in the item's: the two must agree.
        EXPECT_EQ(book.quality, g_items.at(model).quality) << book.name;
        for (const auto& [kind, count] : book.needs) EXPECT_ROW(g_books->reses, kind) << book.name;
    }
}

TEST(References, EventsAndTravel) {
    EXPECT_ROW(g_items, g_escapeConfig->config.con_entry_key) << "the escape kill";
    for (const DriftCourse& course : g_drift->courses) EXPECT_ROW(g_items, course.xmlRewardId) << course.xmlName;
    for (const HuntBirdKind& bird : g_huntBird->birds) expectItems(bird.item, bird.name);
    for (const HuntShopGood& good : g_huntBird->shop) EXPECT_ROW(g_items, good.itemId) << "the bird-hunt shop";
    for (const HuntRankTier& tier : g_huntBird->ranks) expectItems(tier.item, "a bird-hunt rank");
    // Each rank tier needs its own minimum score, so the two lists must grow together.
    EXPECT_EQ(g_huntBird->rankMinScore.size(), g_huntBird->ranks.size());

    expectItems(g_travel->grids.reward.at(1).item, "the pass reward");
    // A grid may carry no reward, written as zero; any other id must be a row of the travel
    // rewards, whose items are checked in the loop below.
    for (const TravelGrid& grid : g_travel->grids.grid)
        EXPECT_ROW_OR_NONE(g_travel->rewards, grid.rewardsId) << "a grid";
    for (const auto& [id, list] : g_travel->rewards) {
        for (const ResourceReward& reward : list.reward) expectItems(reward.item, "a grid reward");
    }
}

// The raft tells the fat assassins, whose kills score for their caller, by their look; the golden one has a look of
// its own and scores like a bandit.
TEST(References, TheDriftWarsAssassinsGoByTheirLooks) {
    std::vector<int> fat;
    for (const auto& [id, enemy] : g_drift->enemies) {
        if (enemy.isFatAssassin()) fat.push_back(static_cast<int>(id));
        // Covers all enemies, not only the assassins: an enemy with a sixth look fails here until
        // it is added to the list.
        EXPECT_THAT(enemy.xmlModel, testing::AnyOf(1060230, 1060231, 1060232, 1060233, 1060275)) << id;
    }
    // The order is left open, but the set is exact: one more enemy that passes isFatAssassin fails
    // the check, and so does one fewer.
    EXPECT_THAT(fat, testing::UnorderedElementsAre(51201, 52201, 53201, 54201, 55201, 56201));
    // Since 57201 is not in the list above, the golden one must also be refused by isFatAssassin.
    const DriftEnemy* golden = g_drift->enemies.find(57201);
    ASSERT_TRUE(golden);
    EXPECT_EQ(golden->xmlModel, 1060275);
}

TEST(References, PricesThatScreensName) {
    // Every price that the client names must be a row: a screen that prices with a lost one stops, and the worship
    // prices of the hall of fame would fall back to a price that is not theirs.
    std::vector<int> prices{202, 204, 205, 206, 207, 208, 209, 210,  212,  213,  214,  215,  216,   217,  218, 220, 222,
                            225, 226, 301, 302, 303, 304, 305, 306,  307,  308,  309,  313,  314,   315,  317, 318, 319,
                            320, 321, 322, 340, 342, 344, 345, 346,  347,  348,  350,  351,  362,   381,  382, 383, 384,
                            401, 501, 502, 503, 504, 601, 602, 3001, 3011, 3012, 3013, 3233, 10001, 99991};
    // The loops add prices whose id is a base plus an index, so a whole run of rows must exist:
    // cards 1 to 3, then 0 to 6 locked for a reroll, seven rows in all.
    for (int card = 1; card <= 3; ++card) prices.push_back(TOP_VIP_CARD_PRICES + card);
    for (int locked = 0; locked <= 6; ++locked) prices.push_back(REROLL_PRICES + locked);
    // Hall levels 0 to 3 give the ids 3241 to 3244, and servant levels 1 to 18 give 3301 to 3318.
    // A higher level limit needs both a longer loop and more rows.
    for (int hallLevel = 0; hallLevel <= 3; ++hallLevel) prices.push_back(3241 + hallLevel);
    for (int servantLevel = 1; servantLevel <= 18; ++servantLevel) prices.push_back(3300 + servantLevel);
    for (const int id : prices) EXPECT_ROW(g_goldconfig, id) << "a price";
}

TEST(References, PaidOffers) {
    for (const FirstRechargeGift& gift : g_firstRecharge->time) {
        for (const FirstRechargeReward& reward : gift.rewards) EXPECT_ROW(g_items, reward.itemId) << "a recharge gift";
    }
    const List<DailyRechargeItem>& rewards = g_dailyRecharge->rewardItem;
    for (const DailyRechargeItem& reward : rewards) EXPECT_ROW(g_items, reward.itemID) << "daily reward " << reward.id;
    for (const int id : g_dailyRecharge->displayReward) {
        // A shown reward is named by the id of its entry in the reward list, not by its item.
        // Exactly one entry must match: none would leave nothing to show, and two would make the
        // choice unclear.
        EXPECT_EQ(std::ranges::count(rewards, id, &DailyRechargeItem::id), 1) << "shown reward " << id;
    }
    // The braces copy both groups into a temporary list that lives until the loop ends. Only the
    // group under key 1 of each table is checked.
    for (const DiscountGroup& group : {g_discount->treasure.at(1), g_discount->discounts.at(1)}) {
        for (const DiscountGood& good : group.discount) EXPECT_ROW(g_items, good.item) << "a discount";
    }
}

}  // namespace
}  // namespace ink::test
