/*
 * Loads the estate's rules: hall levels, booth goods, servants, the wing, founding limits and
 * scores. The reader of the whole estate comes last and reaches the others through its fields.
 * Most readers split their fields into those the module must give and those it may leave out,
 * which then keep their struct's default. Readers of derived types first read their base from the
 * same cell.
 */
#include "game/tables/xml_estate.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, HallConditions& conditions) {
    READ_FIELDS(cell, conditions, money, workshopLvl, blacksmithLvl, foundryLvl);
    READ_OPTIONAL_FIELDS(cell, conditions, gold);
}

// Only the player's own actions and their yield are required here; the part about actions done for
// others may be absent.
void readCell(const Cell& cell, HallManagement& manage) {
    READ_FIELDS(cell, manage, maxTimes, manager);
    READ_OPTIONAL_FIELDS(cell, manage, maxManagedTimes, cleaner);
}

TABLE_ROW(BuildingSpot, id, x, y)

void readCell(const Cell& cell, HallLevelConfig& level) {
    READ_FIELDS(cell, level, conditions, boothsPos, ObjPos, manage);
    READ_OPTIONAL_FIELDS(cell, level, BuildingPos);
}

void readCell(const Cell& cell, BoothGoodsConfig& goods) {
    READ_FIELDS(cell, goods, id, name, ownLvl, costs_money, costs_gold, cdTime);
    READ_FIELDS(cell, goods, reward_money, reward_exp, reward_gold, reward_prestige, reward_xiuwei, reward_item);
    READ_FIELDS(cell, goods, imageIco, quality_ImageIco, quality_namecolor, boothImage);
    // A missing `cleanRatio` stays at 1 and not 0, so clearing litter then costs all of
    // `costs_money`: 500 for goods that cost 500.
    READ_OPTIONAL_FIELDS(cell, goods, cleanRatio, removeMasterRatio, forcerRatio, forcedRatio, targetLvl, reward_id,
                         quality_id, forcedImage);
}

void readCell(const Cell& cell, ServantLevelConfig& servant) {
    READ_FIELDS(cell, servant, id, name, imageIco, model, cond_money, cond_gold, cond_needvilllevel,
                effect_massageTimes, effect_staminaAdd, effect_danceTimes, effect_xiuweiAdd, effect_molestTimes,
                effect_molestmoney);
    // `effect_workshopRatio` is a factor that defaults to 1, so a servant level without it leaves
    // the workshop's times as they are; a default of 0 would wipe them out.
    READ_OPTIONAL_FIELDS(cell, servant, effect_workshopRatio, effect_boothCDTimeRatio, effect_boothRewardAddtion,
                         effect_estateRewardAddtion, effect_foundryAddtion);
}

TABLE_ROW(WingCrystal, value)
void readCell(const Cell& cell, WingPracticeReward& reward) {
    READ_FIELDS(cell, reward, crystal);
    READ_OPTIONAL_FIELDS(cell, reward, money, exp, gold, prestige, xiuwei, probability);
}

void readCell(const Cell& cell, WingBoxItem& item) {
    // The item's own fields come from the base reader, and the cast keeps this overload from
    // calling itself.
    readCell(cell, static_cast<ItemReward&>(item));
    READ_OPTIONAL_FIELDS(cell, item, type);
}

void readCell(const Cell& cell, WingBoxConfig& box) {
    READ_FIELDS(cell, box, needcount, maxcount, obtain);
    READ_OPTIONAL_FIELDS(cell, box, probability);
}

void readCell(const Cell& cell, WingLevelConfig& level) {
    READ_FIELDS(cell, level, name, slaveylevel, practiseCostMoney, cardArray, reward, boxreward);
    READ_OPTIONAL_FIELDS(cell, level, defactive, costgold, practiceTimes, cdtime, triggernextLevel);
}

template <typename Row>
void readCell(const Cell& cell, EstateLevels<Row>& levels) {
    // The level rows and `iMaxLvl` lie side by side in one cell, so it is read twice: first as a
    // map of rows, then for the named field.
    readCell(cell, static_cast<TableMap<Row>&>(levels));
    READ_FIELDS(cell, levels, iMaxLvl);
}

void readCell(const Cell& cell, EstateWing& wing) {
    // The wing adds a third layer to the same cell: this call reads the rows and `iMaxLvl`, and
    // the next line adds `escortTime`. Casting to the plain map instead would leave `iMaxLvl` at
    // 0.
    readCell(cell, static_cast<EstateLevels<WingLevelConfig>&>(wing));
    READ_OPTIONAL_FIELDS(cell, wing, escortTime);
}

TABLE_ROW(VisitorReward, rewardType, value, percent)

void readCell(const Cell& cell, VisitorPosition& position) {
    READ_FIELDS(cell, position, id, name);
    // A post may reward only one side; the side left out keeps a reward of zeros.
    READ_OPTIONAL_FIELDS(cell, position, self, target);
}

TABLE_ROW(FoundingLimit, need_lvl, quality)

void readCell(const Cell& cell, FoundingLimits& limits) {
    READ_FIELDS(cell, limits, limit);
    READ_OPTIONAL_FIELDS(cell, limits, comment);
}
TABLE_ROW(FoundingScore, val, score)
TABLE_ROW(FoundingScores, quality)
void readCell(const Cell& cell, EstateConfig& estate) {
    READ_FIELDS(cell, estate, filchTimes, hallInfo, boothsItem, servant, estateWing, foundLimit, targetItemScore);
    // A field moved from this list to the one above becomes a demand on the module, so a table
    // without it would no longer load as it does now.
    READ_OPTIONAL_FIELDS(cell, estate, rewardTimes, rewardTimesStep, rewardTimeLimit, rewardCDTime, accTimes, raidTimes,
                         filchResourceCDTime, trainProtectTime, raidCDTime, raidTrainInterval, enemyRewardStart,
                         enemyRewardEnd, enemyRewardCount, wingPracCDLimit, visitorPositions);
}

const Table<EstateConfig> g_XmlEstate{"xml_estate", "g_XmlEstate"};

}  // namespace ink
