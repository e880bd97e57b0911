/*
 * Checks the packaged game tables of both editions, then the loading and lookup rules behind them.
 * The first tests select an edition or read its files directly, and compare fields and tree shapes
 * with fixed expectations. The TableLoading tests write a changed module into a cache folder that
 * takes precedence over the packaged one, and read it back through the global tables. A loaded
 * table keeps its rows until resetTables, so a test that has already read a module must write,
 * reset and then read again. The Cell test at the end needs no folder, as it parses a literal.
 */
#include <algorithm>
#include <iterator>
#include <set>

#include <gmock/gmock.h>

#include "game/formulas/estateRules.h"
#include "game/tables/Cell.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_crossBridge.h"
#include "game/tables/xml_dailyRecharge.h"
#include "game/tables/xml_dig.h"
#include "game/tables/xml_discount.h"
#include "game/tables/xml_equipRefresh.h"
#include "game/tables/xml_escapeKill.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_functionOpen.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_league.h"
#include "game/tables/xml_loadingTip.h"
#include "game/tables/xml_mineBattle.h"
#include "game/tables/xml_offlineReward.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_pkelite.h"
#include "game/tables/xml_rank.h"
#include "game/tables/xml_rankActivity.h"
#include "game/tables/xml_rewardpack.h"
#include "game/tables/xml_suitStone.h"
#include "game/tables/xml_tasks.h"
#include "game/tables/xml_towerScene.h"
#include "game/tables/xml_travel.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/base/TableText.h"
#include "tests/game/tables/RulesTest.h"

namespace ink::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The check runs both ways: each registered table must load from the edition's folder, and each
// table found in that folder must be registered.
TEST(Tables, EveryPackagedTableHasATypeAndLoadsInBothEditions) {
    for (const std::string_view edition : {"vi", "zh"}) {
        useTables(edition);
        std::set<std::string> typed;
        for (const TableBase* table : allTables()) {
            EXPECT_NO_THROW(table->load()) << edition;
            // The name is recorded even when the load above fails, as EXPECT_NO_THROW lets the
            // loop go on. A broken table is thus reported once, as a load failure, and not again
            // as one without a type.
            typed.emplace(table->name());
        }
        for (const auto& file : std::filesystem::directory_iterator(packagedTables(edition))) {
            // One module file can define several tables, so the comparison goes by the names
            // inside the file and not by the file's own name.
            for (const NamedTable& each : readTableModule(*readFile(file), file.path().string())) {
                EXPECT_TRUE(typed.contains(each.name)) << each.name;
            }
        }
    }
}

// Fields that nothing reads are read only where present, so a misspelt one would stay 0 without a word.
TEST(Tables, FieldsThatNothingReadsKeepTheShippedValues) {
    // Both editions must give the same values, so each figure is written once and the streamed
    // edition tells which one differs. Only the two comments at the end are translated and need a
    // value for each edition.
    for (const std::string_view edition : {"vi", "zh"}) {
        useTables(edition);
        EXPECT_EQ(g_travel->innPayBackRate, 75) << edition;
        EXPECT_EQ(g_travel->goodsAtkMaxCount, 5) << edition;
        EXPECT_EQ(g_travel->actionPointsAddInterval, 60) << edition;
        EXPECT_EQ(g_travel->grids.grid.at(1).battleBgId, 1230009) << edition;
        EXPECT_EQ(g_dig->iOpenLvl, 20) << edition;
        EXPECT_EQ(g_dig->fGoldIdentRatio, 1) << edition;
        EXPECT_EQ(g_bridge->cross.count, 5) << edition;
        EXPECT_EQ(g_bridge->cross.dec_evil, 25) << edition;
        EXPECT_EQ(g_tower->boxPickUpCount, 1) << edition;
        EXPECT_EQ(g_tower->floorList.at(0).openlevel, 10) << edition;
        // This background id is kept as text, while battleBgId above is a number, so the expected
        // value has to be quoted here. The same holds for moneyBase and sacrificeAddExp below.
        EXPECT_EQ(g_tower->floorList.at(0).pkBg, "1230008") << edition;
        EXPECT_EQ(g_openedCopyConfig->config.auto_per, 80) << edition;
        EXPECT_EQ(g_openedCopyConfig->config.gold_call_price, 50) << edition;
        EXPECT_EQ(g_mineBattle->battleStartTime, "20:00") << edition;
        EXPECT_EQ(g_mineBattle->battleDuration, 600) << edition;
        EXPECT_EQ(g_mineBattle->scene.width, 2560) << edition;
        EXPECT_EQ(g_mineBattle->scene.materialAreas.size(), 22u) << edition;
        EXPECT_EQ(g_mineBattle->categories.at(1).minLvl, 30) << edition;
        EXPECT_EQ(g_pkelite->freeWorship, 3) << edition;
        EXPECT_EQ(g_offlineReward->minOfflineHours, 72) << edition;
        EXPECT_EQ(g_offlineReward->maxOfflineHours, 480) << edition;
        EXPECT_EQ(g_rank->max, 10) << edition;
        EXPECT_EQ(g_XmlEstate->raidTimes, 5) << edition;
        EXPECT_EQ(g_XmlEstate->wingPracCDLimit, 3600) << edition;
        EXPECT_EQ(g_XmlEstate->visitorPositions.at(2).self.value, 1000) << edition;
        EXPECT_EQ(g_XmlEstate->hallInfo.at(2).conditions->gold, 200) << edition;
        EXPECT_EQ(g_XmlEstate->hallInfo.at(2).manage.maxManagedTimes, 7) << edition;
        EXPECT_EQ(g_XmlEstate->hallInfo.at(2).manage.cleaner.money, 2000) << edition;
        EXPECT_EQ(g_XmlEstate->boothsItem.at(1).forcedImage, "booth_litter") << edition;
        EXPECT_EQ(g_XmlEstate->boothsItem.at(1).forcedRatio, 0.5) << edition;
        EXPECT_EQ(g_XmlEstate->servant.at(2).effect_boothCDTimeRatio, 1) << edition;
        EXPECT_EQ(g_XmlEstate->estateWing.escortTime, 3600) << edition;
        EXPECT_EQ(g_XmlEstate->estateWing.at(3).costgold, 40) << edition;
        EXPECT_EQ(g_XmlEstate->estateWing.at(1).reward.at(2).probability, 0.2) << edition;
        // Two ways of counting meet here: boxreward is looked up from 1, as its table is written,
        // while the rows of obtain start at 0.
        EXPECT_EQ(g_XmlEstate->estateWing.at(1).boxreward.at(1).obtain.at(0).type, 1) << edition;
        EXPECT_EQ(g_XmlMountainVilla->Slavey_updateinfo.leading, 5) << edition;
        EXPECT_EQ(g_travel->grids.reward.at(1).item.at(0).probability, 1) << edition;
        EXPECT_EQ(g_travel->rewards.at(2).reward.at(1).item.at(0).probability, 1) << edition;
        EXPECT_EQ(g_huntBird->birds.at(1).item.at(0).probability, 0.1) << edition;
        EXPECT_EQ(g_openedCopyConfig->copyList.at(900001).floor.at(1).entriesNext, 2) << edition;
        EXPECT_EQ(g_leagueConfig->seal.sealRewards.moneyBase, "10000") << edition;
        EXPECT_EQ(g_leagueConfig->seal.sealRewards.rewards.at(1).money, 500000) << edition;
        EXPECT_EQ(g_leagueConfig->scene.at(1).guards.at(1).refresh_time, 300) << edition;
        EXPECT_EQ(g_gang->skills.kSkillsInfo.at(1).iStudyLvl, 1) << edition;
        EXPECT_EQ(g_gang->skills.kSkillsInfo.at(5).kCondition.at(1).iValue, 1) << edition;
        EXPECT_EQ(g_blacksmithshop->produce_good.at(400122).count, 1) << edition;
        EXPECT_EQ(g_godWeapon->godWeapon.at(1).sacrificeAddExp, "20") << edition;
        EXPECT_EQ(g_suitStone->stones.at(1).type, 1) << edition;
        EXPECT_FALSE(g_funcBtnNameList->at("Tower").npcWords.empty()) << edition;
        EXPECT_FALSE(g_escapeConfig->text.leave_quit.empty()) << edition;
        EXPECT_EQ(g_escapeConfig->round.at(3).start_.minute, 2) << edition;
        // The two cost tables of refining that the screen reads say what they are counted by.
        EXPECT_EQ(g_equipRefresh->equipLevelCostRatio.comment, edition == "zh" ? "按装备等级" : "Theo cấp trang bị");
        EXPECT_EQ(g_equipRefresh->lockCostRatio.comment, edition == "zh" ? "按锁定条数" : "Theo số dòng khóa");
    }
}

/// An element of a tree that keeps its XML form: every value a text, its own text in `textvalue`, and the
/// elements of each tag in a list from 1. Returns what breaks the form.
std::vector<std::string> elementFaults(const TableValue& element, const std::string& path) {
    // Faults are collected rather than asserted, so that one run reports each broken place in a
    // tree together with its path.
    std::vector<std::string> faults;
    if (!element["textvalue"].text()) faults.push_back(path + " has no textvalue");
    // The pairs include textvalue itself. As a text it passes the last branch below; held as a
    // number it gives two faults, one for the missing text and one for the wrong kind.
    for (const auto& [key, value] : element.pairs()) {
        const auto* name = std::get_if<std::string>(&key);
        const std::string place = path + "." + (name ? *name : "?");
        // Inside an element each key must be a tag or an attribute name. A value under a number
        // has no tag to belong to, so it is reported with "?" in its path and not searched
        // further.
        if (!name) {
            faults.push_back(place + ": a numbered member");
        } else if (value.isTable()) {
            // The position is counted separately from the keys, so a gap shows up. With keys 1 and
            // 3 the second child is expected at 2, which gives "no position 2", and its own faults
            // are then listed under [2].
            std::int64_t position = 1;
            for (const auto& [index, child] : value.pairs()) {
                if (index != TableKey{position}) faults.push_back(fmt::format("{}: no position {}", place, position));
                // The increment sits in the path's argument, after the key has been compared, so
                // the check and the path of one child use the same position.
                std::ranges::move(elementFaults(child, fmt::format("{}[{}]", place, position++)),
                                  std::back_inserter(faults));
            }
        } else if (!value.text()) {
            faults.push_back(place + " is no text");
        }
    }
    return faults;
}

// The modules are parsed straight from the files, without the typed tables, because the form under
// test is that of the raw tree. No edition has to be put in force for this.
TEST(Tables, TheElementTreesKeepTheirFormInBothEditions) {
    for (const std::string_view edition : {"vi", "zh"}) {
        for (const char* module :
             {"xml_dailyRecharge", "xml_discount", "xml_godWeapon", "xml_herobeauty", "xml_rankActivity"}) {
            const auto text = readFile(packagedTables(edition) / fmt::format("{}.table", module));
            // Stops the test at a missing file, since the text is dereferenced on the next line.
            ASSERT_TRUE(text) << module;
            for (const NamedTable& tree : readTableModule(*text, module)) {
                EXPECT_THAT(elementFaults(tree.table, tree.name), testing::IsEmpty()) << edition;
            }
        }
    }
}

// Each test gets a fresh fixture and so starts with an empty cache folder. A module written there
// replaces the packaged one of the same name, and modules absent from it still come from the
// Chinese package.
class TableLoading : public testing::Test {
public:
    // The destructor's body runs before the member cache is destroyed, so the tables are pointed
    // back at the package while the folder still exists.
    ~TableLoading() override { useTables("zh"); }

protected:
    // Members are initialised before the constructor's body runs, so the cache has its path here
    // although it is declared further down.
    TableLoading() { setTableFolders(cache.path(), packagedTables("zh")); }

    // Only writes the file. A table that is already loaded does not notice it until resetTables,
    // while one not yet read picks it up on its first use, and a direct load() reads it at once.
    void putInCache(const std::string& module, std::string_view text) {
        writeFile(cache.path() / (module + ".table"), text);
    }

    TemporaryFolder cache;
};

TEST_F(TableLoading, AnUpdateInTheCacheCountsFromTheNextRestart) {
    // This read is needed for its side effect: it loads the shipped table. Without it the next
    // read would be the first, and would find the cached file instead of proving that a loaded
    // table stays as it was.
    EXPECT_EQ(g_expConfig.at(1), 31);
    putInCache("xml_exp", "g_expConfig = { 5 }");
    EXPECT_EQ(g_expConfig.at(1), 31);

    resetTables();
    EXPECT_EQ(g_expConfig.at(1), 5);
    // The cached module counts as a whole. Its list has one row, so row 2 is gone and is not
    // filled in from the package. For the missing row find gives null, while at throws an error
    // naming table and row.
    EXPECT_EQ(g_expConfig.find(2), nullptr);
    EXPECT_THAT([] { g_expConfig.at(2); }, ThrowsMessage<TableError>(HasSubstr("g_expConfig has no row 2")));
    // A module that the cache lacks is still read from the package after the reset.
    EXPECT_TRUE(g_items.contains(400001));
}

TEST_F(TableLoading, ErrorsNameModuleRowAndField) {
    const std::string items = *readFile(packagedTables("zh") / "xml_items.table");
    // Each case puts another text in place of "stackLimit = 1,": zero, nothing, a text, a
    // fraction, and a whole number too large for the field. The last is written 1e10, yet the
    // message spells it out as 10000000000.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"stackLimit = 0,", "must be above 0"},
        {"", "is missing"},
        {"stackLimit = \"x\",", "expected a number"},
        {"stackLimit = 1.5,", "expected a whole number"},
        {"stackLimit = 1e10,", "10000000000 is out of range"},
    };
    for (const auto& [field, problem] : cases) {
        // The replacement always starts from the untouched text in items, so the cases do not
        // build on one another, and each write overwrites the module of the case before.
        putInCache("xml_items", replaceAll(items, "stackLimit = 1,", field));
        const std::string message = fmt::format("xml_items: g_items[400001].stackLimit: {}", problem);
        // load() is called directly, so the error surfaces here and not at some later lookup. No
        // reset is needed between the cases, since each load is expected to fail.
        EXPECT_THAT([] { g_items.load(); }, ThrowsMessage<TableError>(HasSubstr(message)));
    }

    // The same for a field deep inside a row: the message must give the whole path, with the row,
    // the task within it and the nested target.
    const std::string tasks = *readFile(packagedTables("zh") / "xml_tasks.table");
    putInCache("xml_tasks", replaceAll(tasks, "killnum = 1,", "killnum = \"x\","));
    EXPECT_THAT([] { g_tasksConfig.load(); },
                ThrowsMessage<TableError>(HasSubstr("xml_tasks: g_tasksConfig[1].tasks[1].target.killnum: expected")));

    // A list has to run on from 1 without a gap. Here 1 is followed by 3, so the error names the
    // key found and the position expected, 2.
    putInCache("xml_loadingTip", R"(g_loadingTipConfig = { [1] = "a", [3] = "b" })");
    EXPECT_THAT([] { g_loadingTipConfig.load(); }, ThrowsMessage<TableError>(HasSubstr("[3]: expected position 2")));
    // The module exists and parses, but holds a table of another name. That must be an error and
    // not an empty table.
    putInCache("xml_exp", "g_other = {}");
    EXPECT_THAT([] { g_expConfig.load(); }, ThrowsMessage<TableError>(HasSubstr("g_expConfig is missing")));
}

TEST_F(TableLoading, ARowThatLacksAFieldNothingReadsStillLoads) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"xml_gang", "iMaxLvl = 100,"},
        {"xml_gang", "iValue = 1,"},
        {"xml_league", "map_id = 100001,"},
        // A ratio written empty in the source is left out of the module.
        {"xml_dig", "fGoldIdentRatio = 1,"},
    };
    for (const auto& [module, field] : cases) {
        const std::string text = *readFile(packagedTables("zh") / fmt::format("{}.table", module));
        // Guards against an empty test: if the text no longer held the field, replaceAll would
        // change nothing and the shipped module would load without proving anything.
        ASSERT_THAT(text, HasSubstr(field)) << module;
        putInCache(std::string(module), replaceAll(text, field, ""));
        resetTables();
        // The module's name is what the case knows, and a module may hold several tables, so each
        // table that belongs to it is loaded.
        for (const TableBase* table : allTables()) {
            if (table->module() == module) {
                EXPECT_NO_THROW(table->load()) << module << " without " << field;
            }
        }
    }
}

// A story opponent stands in its walking body, "101" and the rest of its model id, whatever model the source names.
TEST_F(TableLoading, AStoryOpponentTakesTheWalkingBodyOfItsModel) {
    std::string copies = *readFile(packagedTables("zh") / "xml_copy.table");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1010230", "1020230"}, {"1010231", "12"}, {"1010232", "1010232"}};
    // The three rewrites pile up in one text. By the rule of "101" plus what follows the first
    // three characters, "1020230" becomes "1010230", "12" has nothing left and becomes "101", and
    // "1010232" stays as it is.
    for (const auto& [shown, source] : cases) {
        const std::string field = fmt::format("modelID = \"{}\"", shown);
        ASSERT_THAT(copies, HasSubstr(field));
        copies = replaceAll(copies, field, fmt::format("modelID = \"{}\"", source));
    }
    putInCache("xml_copy", copies);
    resetTables();
    std::set<std::string> bodies;
    for (const auto& [id, copy] : g_copyConfig->story) {
        for (const CopyNpc& npc : copy.level.npc) bodies.insert(npc.modelID);
    }
    for (const std::string& body : bodies) EXPECT_TRUE(body.starts_with("101")) << body;
    // A superset is asked for because the other story opponents add bodies of their own. The line
    // below makes sure that the model named in the source does not come through beside the
    // converted one.
    EXPECT_THAT(bodies, testing::IsSupersetOf({"1010230", "101", "1010232"}));
    EXPECT_FALSE(bodies.contains("1020230"));
}

TEST_F(TableLoading, TheBaitsOfferedAreTheRowsUpToTheirCount) {
    const std::string fish = *readFile(packagedTables("zh") / "xml_fish.table");
    ASSERT_THAT(fish, HasSubstr("count = 3,"));
    // The count limits the rows but cannot add to them: 2 offers two, 5 still offers the three
    // that exist, and 0 offers none. The first pair spells out its type so that the braced ones
    // after it can take it over.
    for (const auto& [count, offered] : {std::pair{"2", 2}, {"3", 3}, {"5", 3}, {"0", 0}}) {
        putInCache("xml_fish", replaceAll(fish, "count = 3,", fmt::format("count = {},", count)));
        resetTables();
        EXPECT_EQ(g_bait->size(), offered) << count;
    }
    // A missing count is an error on loading, and is not taken as "all rows" or "none".
    putInCache("xml_fish", replaceAll(fish, "count = 3,", ""));
    resetTables();
    EXPECT_THAT([] { g_bait.load(); }, ThrowsMessage<TableError>(HasSubstr("count: is missing")));
}

TEST_F(TableLoading, AnOnlineStepPaysTheLaterOfTwoMoneyRowsAndSkipsUnknownRows) {
    // For types 1 and 2 the amount is in val; for type 3 val is the item's id and count its
    // number. Type 4 stands for a row that the loader does not know.
    putInCache("xml_rewardpack", R"(g_rewardpack = { onlineReward = { { level = { { id = 1, val = 180, reward = {
        { type = 1, val = 100, count = 1 }, { type = 1, val = 300, count = 1 }, { type = 2, val = 5, count = 1 },
        { type = 4, val = 9, count = 1 }, { type = 3, val = 400144, count = 2 } } } } } } })");
    resetTables();
    const RewardPackStep* step = findOnlineRewardStep(1);
    ASSERT_NE(step, nullptr);
    // The money rows of 100 and 300 are neither added up to 400 nor settled by the first; the
    // later one replaces the earlier.
    EXPECT_EQ(step->reward.money, 300);
    EXPECT_EQ(step->reward.gold, 5);
    // Exactly one item shows that the row of type 4 was dropped and did not end up among the
    // items. The assertion also protects the at(0) calls below.
    ASSERT_EQ(step->reward.item.size(), 1);
    EXPECT_EQ(step->reward.item.at(0).id, 400144);
    EXPECT_EQ(step->reward.item.at(0).count, 2);
}

// The server names a reward by its number, whatever zeros its row's text leads with.
TEST_F(TableLoading, ARewardItemIsFoundByTheNumberOfItsId) {
    // Ids are texts in this module and numbers in the lookup. "007" must be found as 7, which a
    // comparison of texts would miss, and "12" shows the plain case.
    putInCache("xml_dailyRecharge", R"(g_dailyRecharge = { rewardItems = { { rewardItem = {
        { id = "007", itemID = "400241", quality = "2", count = "3" },
        { id = "12", itemID = "400220", quality = "1", count = "1" } } } },
        displayReward = { { rewardItems = "7,12" } } })");
    resetTables();
    for (const auto& [id, model] : {std::pair{7, 400241}, {12, 400220}}) {
        const DailyRechargeItem* reward = data_Utils_xmlUtils_getDailyRechargeRewardItemByID(id);
        ASSERT_NE(reward, nullptr) << id;
        EXPECT_EQ(reward->itemID, model);
    }
    EXPECT_EQ(data_Utils_xmlUtils_getDailyRechargeRewardItemByID(8), nullptr);
}

TEST_F(TableLoading, LookupsFindTheLastRowOfAKeyOrNothing) {
    // No reset follows, because nothing has read this module since the fixture set its folders;
    // the lookup below is its first use. Both rows carry item 7 and differ in gold, so the 2
    // expected there identifies the later one.
    putInCache("xml_discount", R"(g_discount = { treasure = {
        { discount = { { item = "7", sellNum = "1", oldGold = "9", gold = "1", des = "" } } },
        { discount = { { item = "7", sellNum = "1", oldGold = "9", gold = "2", des = "" } } } } })");
    ASSERT_NE(data_Utils_xmlUtils_getDiscountById1(7), nullptr);
    EXPECT_EQ(data_Utils_xmlUtils_getDiscountById1(7)->gold, 2);
    // The module holds treasure rows alone, and this second lookup does not search them, so the
    // same id finds nothing.
    EXPECT_EQ(data_Utils_xmlUtils_getDiscountById2(7), nullptr);

    // Reads the shipped rankings first, which loads the table and makes the resetTables further
    // down necessary. The lookup must return the table's own row, hence the comparison of
    // addresses.
    const RankActivityRewards& ranking = g_rankActivity->rankReward.at(1);
    EXPECT_EQ(data_Utils_xmlUtils_getRankActivityByRankReward(ranking.type, 1), &ranking.rewards.at(1));
    EXPECT_EQ(data_Utils_xmlUtils_getRankActivityByRankReward(ranking.type, 9999), nullptr);
    EXPECT_EQ(data_Utils_xmlUtils_getRankActivityByRankReward(9999, 1), nullptr);

    // Of two rankings of one type the later counts; within it the first row of a rank, and a rank that is no
    // number matches nothing.
    const auto place = [](std::string_view rank, int money) {
        return fmt::format(R"({{ rank = "{}", reward = {{ {{ money = "{}", items = {{ {{ item = {{}} }} }} }} }} }})",
                           rank, money);
    };
    // The money numbers the rows from 1 to 5, so a result tells which row was chosen. The first
    // ranking holds row 1; the second, of the same type, holds ranks 1 and 2 as well as the
    // unreadable "x".
    putInCache("xml_rankActivity",
               fmt::format(R"(g_rankActivity = {{ day = {{}}, rankReward = {{
                   {{ type = "3", rewards = {{ {} }} }}, {{ type = "3", rewards = {{ {}, {}, {}, {} }} }} }} }})",
                           place("1", 1), place("x", 2), place("2", 3), place("1", 4), place("2", 5)));
    resetTables();
    const auto moneyAt = [](int rank) {
        const RankActivityPlace* row = data_Utils_xmlUtils_getRankActivityByRankReward(3, rank);
        return row ? std::optional(row->reward.money) : std::nullopt;
    };
    // Rank 1 gives 4 and not 1, because the second ranking wins over the first. Rank 2 gives 3 and
    // not 5, because within a ranking the first match counts.
    EXPECT_EQ(moneyAt(1), 4);
    EXPECT_EQ(moneyAt(2), 3);
    // Rank 0 is asked for because a failed conversion that yielded 0 would make the row "x" match
    // here.
    EXPECT_EQ(moneyAt(0), std::nullopt);
}

// A grave's seal pays the first reward listed under its number, as the fight's popup shows it.
TEST_F(TableLoading, ASealPaysTheFirstRewardListedUnderItsNumber) {
    std::string weapons = *readFile(packagedTables("zh") / "xml_godWeapon.table");
    const auto seals = weapons.find("npc = {");
    // The search starts at the npc block, so that an earlier row with the id 2 is left alone. If
    // the block itself is missing, the search from npos finds nothing either, and the assertion
    // below catches both cases.
    const auto secondSeal = weapons.find(R"(id = "2")", seals);
    ASSERT_NE(secondSeal, std::string::npos);
    // The 8 is the length of the text id = "2", quotes included. After the change two rewards are
    // listed under 1 and none under 2.
    putInCache("xml_godWeapon", weapons.replace(secondSeal, 8, R"(id = "1")"));
    resetTables();
    const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(1);
    ASSERT_NE(weapon, nullptr);
    // The reward that was already under 1 must still be the one paid, and the renumbered one must
    // not replace it.
    EXPECT_EQ(weapon->sealRewards.at(1).money, 20000);
    EXPECT_EQ(weapon->sealRewards.find(2), nullptr);
}

TEST_F(TableLoading, HeroTablesKeepTheirTextsAndFindTheCompanionByHerId) {
    // A talent's value is free text: it may be empty or written in words, and must load as it
    // stands instead of being read as a number.
    putInCache("xml_herogroup", R"(g_herogroup = { [100165] = { id = 100165, tx = 0, ty = 0, groups = {},
        talents = { { value = "", info = "a" }, { value = "两成", info = "b" } } } })");
    // The other hero comes first, so a lookup that simply took the first row would return the
    // wrong name.
    putInCache("xml_herobeauty", R"(g_herobeauty = { hero = {
        { id = "100000", name = "other", defaultParty = "64", prestige = "0" },
        { id = "200000", name = "companion", defaultParty = "64", prestige = "0" } } })");
    resetTables();

    EXPECT_EQ(g_herogroup.at(100165).talents.at(2).value, "两成");
    ASSERT_NE(findBeautyHero(BEAUTY_HERO_ID), nullptr);
    EXPECT_EQ(findBeautyHero(BEAUTY_HERO_ID)->name, "companion");
    EXPECT_EQ(findBeautyHero(100001), nullptr);
}

// The shipped flags are 0 or 1, so only a table of other values tells the privileges' tests apart.
TEST_F(TableLoading, VipPrivilegesGoByTheLevelAndEachFlagByItsOwnTest) {
    // Builds one level's row with the two flags under test, kept as items 33 and 34. Doubled
    // braces are literal ones in a format string.
    const auto level = [](int wingFree, int wingAuto) {
        return fmt::format(R"({{ pay = 1, Item = {{ [33] = {{ name = "", value = {}, comment = "" }},
                                                [34] = {{ name = "", value = {}, comment = "" }} }} }})",
                           wingFree, wingAuto);
    };
    putInCache("xml_vip", fmt::format("g_vip = {{ [0] = {}, [1] = {}, [2] = {}, [3] = {}, [5] = {} }}", level(1, 0),
                                      level(2, 0), level(1, 0), level(1, 4), level(1, 1)));
    resetTables();

    // Level 4 is missing, so the levels end at 3 and the row for 5 is out of reach.
    EXPECT_EQ(highestVipLevel(), 3);
    EXPECT_EQ(vipPrivilegeAt(0, VipPrivilege::WingWithoutCooldown), 1);
    // The rows have no item for this privilege, and a privilege without an item counts as 0. So
    // does one at a level without a row, as the next line shows.
    EXPECT_EQ(vipPrivilegeAt(1, VipPrivilege::CityTasks), 0);
    EXPECT_EQ(vipPrivilegeAt(4, VipPrivilege::WingWithoutCooldown), 0);
    // The wing's tips name the lowest level that grants each of its two privileges, each by its own test.
    EXPECT_EQ(wingFreeCooldownVipLevel(), 2);
    // Level 3 carries 4 here, which counts as granted although it is not 1. The other privilege is
    // stricter: level 1 carries 2 for it and is passed over in favour of level 2.
    EXPECT_EQ(wingAutoPracticeVipLevel(), 3);
    // With a test for exactly 1 nothing is found: the 4 at level 3 does not pass, and the 1 at
    // level 5 lies beyond the gap.
    EXPECT_EQ(lowestVipLevelWhere(VipPrivilege::WingAutoPractice, [](int value) { return value == 1; }), std::nullopt);

    // Three levels without either privilege show that the fallbacks differ: 0 for the free
    // cooldown, and the highest level, here 2, for automatic practice.
    putInCache("xml_vip", fmt::format("g_vip = {{ [0] = {0}, [1] = {0}, [2] = {0} }}", level(0, 0)));
    resetTables();
    EXPECT_EQ(wingFreeCooldownVipLevel(), 0);
    EXPECT_EQ(wingAutoPracticeVipLevel(), 2);
}

TEST(Cell, NormalisesTheFormsThatSourcesMix) {
    // The parsed module is a temporary, so its table is copied into a variable of its own before
    // the cell is built on it.
    const TableValue table =
        readTableModule(
            "t = { id = \"24\", icon = 1030180, costs = \"\t500, 650\t\", none = {}, mixed = { 7, comment = \"\" } }",
            "m")
            .front()
            .table;
    const Cell cell(table, "m", "t");
    // Numbers and texts convert both ways: a quoted 24 is read as a number, and an unquoted icon
    // id as text.
    EXPECT_EQ(cell["id"].as<int>(), 24);
    EXPECT_EQ(cell["icon"].as<std::string>(), "1030180");
    // A list may come as one text with commas; the tabs around it and the space after the comma
    // are dropped.
    EXPECT_EQ(cell["costs"].as<List<int>>(), (List<int>{500, 650}));
    // An empty table where a single value is expected counts as no value.
    EXPECT_EQ(cell["none"].as<std::optional<int>>(), std::nullopt);
    // The named comment beside the numbered 7 is not a row. It is skipped, and not reported as a
    // text that fails to be a number.
    EXPECT_EQ(cell["mixed"].as<TableMap<int>>().size(), 1);
    // Looking into something absent gives an empty cell that can be asked further, so the chain
    // ends in an empty list and does not throw.
    EXPECT_TRUE(cell.first("absent")["rows"].as<List<int>>().empty());
}

}  // namespace
}  // namespace ink::test
