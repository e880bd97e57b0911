/*
 * Combines the servant's level and the day's used services from EstateInfo with the limits, prices
 * and text patterns of the tables. It answers what a servant screen may offer and how it words it,
 * and changes none of that state.
 */
#include "game/state/EstateServant.h"

#include <cmath>

#include "game/formulas/Formatting.h"
#include "game/state/EstateStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/VillaTexts.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_goldconfig.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

/// Add the level.
constexpr int SERVANT_GOLD_PRICES = 3300;
constexpr double TEN_THOUSAND = 10'000;
constexpr double HUNDRED_MILLION = 100'000'000;

}  // namespace

const ServantLevelConfig* servantRow(int level) {
    return g_XmlEstate->servant.find(level);
}

double servantGoldPrice(int level) {
    return g_goldconfig.at(SERVANT_GOLD_PRICES + level);
}

ServantServices servicesLeft() {
    const ServantLevelConfig* row = servantRow(EstateInfo.servantLvl);
    // A level without a row has no limits to subtract from, so all three counts stay 0.
    if (!row) return {};
    return {.massages = row->effect_massageTimes - EstateInfo.massageTimes,
            .dances = row->effect_danceTimes - EstateInfo.danceTimes,
            .teases = row->effect_molestTimes - EstateInfo.molestTimes};
}

bool canRaiseServant() {
    const int next = EstateInfo.servantLvl + 1;
    const ServantLevelConfig* row = servantRow(next);
    // The row is tested here because the next line reads its price through the pointer.
    if (next > g_XmlEstate->servant.iMaxLvl || !row) return false;
    return holdsMoney(row->cond_money) || holdsGold(servantGoldPrice(next));
}

const std::string& servantPattern(std::string_view key) {
    // Static, so that the reference returned for a lacking key outlives the call.
    static const std::string none;
    const std::string* text = g_XmlMountainVilla->Slavey_info.find(std::string(key));
    return text ? *text : none;
}

std::string servantText(std::string_view key, std::initializer_list<std::string> values) {
    return villaPlainText(servantPattern(key), values);
}

std::string servantMoneyText(double money) {
    // 250,000,000 gives 2.5 and takes the larger unit; 99,999,999 stays in ten-thousands.
    if (money / HUNDRED_MILLION >= 1) return amountInUnit(money, HUNDRED_MILLION, "common.label.yi");
    return amountInUnit(money, TEN_THOUSAND, "estate.label.wan");
}

std::string reductionText(double ratio) {
    // Rounds the reduction down: a ratio of 0.875 leaves 12.5 and reads "-12%".
    return "-" + formatWhole(std::floor(100 - 100 * ratio)) + "%";
}

}  // namespace ink
