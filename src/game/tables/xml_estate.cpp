#include "game/tables/xml_estate.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(HallConditions, money, workshopLvl, blacksmithLvl, foundryLvl)
TABLE_ROW(HallManagement, maxTimes, manager)
TABLE_ROW(HallLevelConfig, conditions, boothsPos, ObjPos, manage)

void readCell(const Cell& cell, BoothGoodsConfig& goods) {
    READ_FIELDS(cell, goods, id, name, ownLvl, costs_money, costs_gold, cdTime);
    READ_FIELDS(cell, goods, reward_money, reward_exp, reward_gold, reward_prestige, reward_xiuwei, reward_item);
    READ_FIELDS(cell, goods, imageIco, quality_ImageIco, quality_namecolor, boothImage);
    READ_OPTIONAL_FIELDS(cell, goods, cleanRatio);
}

void readCell(const Cell& cell, ServantLevelConfig& servant) {
    READ_FIELDS(cell, servant, id, name, imageIco, model, cond_money, cond_gold, cond_needvilllevel,
                effect_massageTimes, effect_staminaAdd, effect_danceTimes, effect_xiuweiAdd, effect_molestTimes,
                effect_molestmoney);
    READ_OPTIONAL_FIELDS(cell, servant, effect_workshopRatio);
}

TABLE_ROW(WingCrystal, value)
TABLE_ROW(WingPracticeReward, crystal)
TABLE_ROW(WingBoxConfig, needcount, maxcount, obtain)
TABLE_ROW(WingLevelConfig, name, slaveylevel, practiseCostMoney, cardArray, reward, boxreward)

template <typename Row>
void readCell(const Cell& cell, EstateLevels<Row>& levels) {
    readCell(cell, static_cast<TableMap<Row>&>(levels));
    READ_FIELDS(cell, levels, iMaxLvl);
}

TABLE_ROW(FoundingLimit, need_lvl, quality)
TABLE_ROW(FoundingLimits, limit)
TABLE_ROW(FoundingScore, val, score)
TABLE_ROW(FoundingScores, quality)
TABLE_ROW(EstateConfig, filchTimes, hallInfo, boothsItem, servant, estateWing, foundLimit, targetItemScore)

const Table<EstateConfig> g_XmlEstate{"xml_estate", "g_XmlEstate"};

}  // namespace ink
