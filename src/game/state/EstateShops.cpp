/*
 * Raises the levels of the estate's three shops and derives from those levels which goods are
 * open. An EstateShop is a view built on demand: its progress is a reference, so a gain made
 * through a const view still writes to EstateInfo. Gains of experience and of whole levels both
 * end in advance, which stores the progress, emits estateChanged and only then announces what the
 * new level opens.
 */
#include "game/state/EstateShops.h"

#include <algorithm>

#include "game/state/EstateChoices.h"
#include "game/state/EstateStore.h"
#include "game/state/ForgeChoices.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_foundryshop.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_workshop.h"

namespace ink {

namespace {

constexpr int BUILDING_LEVEL_PRICE = 348;

struct Opening {
    int shopLevel, produceLevel;
};
// Pairs a shop level with the produce level it opens. The rows stand in rising order, which
// gradesOpenAt passes on to its result; FIRST_PRODUCE_LEVEL has no row because it is open from the
// start.
constexpr Opening OPENINGS[] = {{10, 35}, {20, 50}, {30, 60}, {40, 70}, {50, 80}, {60, 90}, {70, 100}, {75, 110}};

void advance(const EstateShop& shop, EstateShopProgress reached, Telling telling = Telling::Tipped) {
    // Must be compared before the assignment below: shop.progress is the stored record itself, and
    // afterwards the two levels would be equal.
    const bool hasRisen = reached.level > shop.progress.level;
    shop.progress = reached;
    estateChanged.emit();

    // The level must match a row exactly: rising from 9 to 10 announces 35, rising from 10 to 11
    // announces nothing.
    const auto opening = std::ranges::find(OPENINGS, reached.level, &Opening::shopLevel);
    if (!hasRisen || opening == std::end(OPENINGS)) return;
    if (shop.building == EstateBuilding::Blacksmith) {
        // The signal goes out for a quiet gain too; Telling decides only about the tip. The
        // foundry has no branch, so its rise shows through estateChanged alone.
        produceLevelOpened.emit();
        if (telling == Telling::Tipped) raiseTip("workshop.can.buildNextlevel", opening->produceLevel);
    } else if (shop.building == EstateBuilding::Workshop) {
        workshopGradeOpened.emit();
        if (telling == Telling::Tipped) raiseTip("workshop.can.produceNextlevel", opening->produceLevel);
    }
}

std::vector<int> gradesOpenAt(int shopLevel) {
    std::vector<int> levels{FIRST_PRODUCE_LEVEL};
    for (const Opening& opening : OPENINGS) {
        // Shop level 25 passes the rows of 10 and 20 and yields 20, 35 and 50.
        if (shopLevel >= opening.shopLevel) levels.push_back(opening.produceLevel);
    }
    return levels;
}

}  // namespace

int EstateShop::neededExp() const {
    const EstateShopLevel* row = levels.find(progress.level);
    return row ? row->exp : 0;
}

double EstateShop::levelUpPrice() const {
    return calcEstateBuildingLevelupGoldCost(building, progress, neededExp(), g_goldconfig.at(BUILDING_LEVEL_PRICE));
}

void EstateShop::gainExp(int gained, Telling telling) const {
    advance(*this, afterGainingExp(progress, gained, levels, topLevel), telling);
}

// A raise at the top level, which shows no button for it, keeps the top: no level above it has a need or a price.
void EstateShop::gainLevel(Telling telling) const {
    // Only the level is named, so the rest of the progress returns to its defaults instead of
    // carrying over into the new level.
    advance(*this, {.level = isAtTop() ? topLevel : progress.level + 1}, telling);
}

EstateShop workshopShop() {
    return {.building = EstateBuilding::Workshop,
            .nameKey = "common.text.workshop",
            .descriptionKey = "MOUNTAIN_VILLA_63",
            .topLevel = WORKSHOP_TOP_LEVEL,
            .levels = g_workshop->upgrade_level,
            .progress = EstateInfo.workshop,
            .paidLevelUp = g_workshopLevelupByGold};
}

EstateShop blacksmithShop() {
    return {.building = EstateBuilding::Blacksmith,
            .nameKey = "common.text.blacksmith",
            .descriptionKey = "MOUNTAIN_VILLA_64",
            .topLevel = BLACKSMITH_TOP_LEVEL,
            .levels = g_blacksmithshop->upgrade_level,
            .progress = EstateInfo.blacksmithShop,
            .paidLevelUp = g_blacksimithLevelupByGold};
}

EstateShop foundryShop() {
    return {.building = EstateBuilding::Foundry,
            .nameKey = "common.text.foundry",
            .descriptionKey = "MOUNTAIN_VILLA_65",
            .topLevel = FOUNDRY_TOP_LEVEL,
            .levels = g_foundryshop->level,
            .progress = EstateInfo.foundryShop,
            .paidLevelUp = g_foundryshopLevelupByGold};
}

std::vector<int> openProduceLevels() {
    return gradesOpenAt(EstateInfo.blacksmithShop.level);
}

std::vector<int> openWorkshopGrades() {
    return gradesOpenAt(EstateInfo.workshop.level);
}

const ItemInstance* findBuildGood(int modelId) {
    const ItemConfig* model = g_items.find(modelId);
    // A model that the table lacks counts as no equipment, so its stacks need only be permanent.
    const bool isEquipment = model && model->isEquipment();
    const auto found = std::ranges::find_if(allEquipments, [=](const ItemInstance& item) {
        const bool isPlain = item.lvl == 0 && item.qnt_type == 0;
        return item.model_id == modelId && item.isPermanent() && (isPlain || !isEquipment);
    });
    // The pointer leads into allEquipments itself, so look it up anew after that collection
    // changes.
    return found == allEquipments.end() ? nullptr : &*found;
}

}  // namespace ink
