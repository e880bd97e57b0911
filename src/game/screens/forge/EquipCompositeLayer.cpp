/*
 * Lets the player lay owned materials on a bench for a chosen recipe and combine them into a new
 * item. Choosing a recipe replaces `bench`, and updateItemInformation() redraws the result, the
 * slots and the candidates from it; a double tap that moves an item in or out ends in the same
 * redraw. Once the bench is complete, that redraw asks the server for the odds, whose arrival
 * fills the hint and decides whether the high composite button is enabled. Both buttons lead to
 * compose(), and the made item comes back through itemComposed to onComposed().
 */
#include "game/screens/forge/EquipCompositeLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/composition.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/screens/forge/MaterialSourcePanel.h"
#include "game/screens/forge/RecipeList.h"
#include "game/screens/forge/WorkButton.h"
#include "game/screens/forge/WorkCell.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/map/NpcScreens.h"
#include "game/state/ForgeChoices.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

const NpcScreen opensComposition{NpcFunction::Composite, [](const NpcTalk&) { EquipCompositeLayer::show(); }};

constexpr double MIDDLE = 219;
constexpr Point RESULT{150, 250};
constexpr double TEXT_LEFT = 178, TEXT_WIDTH = 134;
// Must stay equal to the columns times rows of the pager in buildItemPanel(), 4 x 2, because
// showCandidates() pads the list to whole pages with it.
constexpr int CELLS_PER_PAGE = 8;
constexpr double CELL_PITCH = 46;

// The high composite needs at least this VIP level, and the better quality on offer must be
// exactly HIGH_COMPOSITE_QUALITY, neither lower nor higher.
constexpr int HIGH_COMPOSITE_VIP_LEVEL = 6;
constexpr int HIGH_COMPOSITE_QUALITY = 4;

void addHeading(Node& panel, std::string_view textKey, Point place, double width) {
    panel.add<CaptionedSprite>("UI/forge_heading.png", Size{width, 16}, commonText(textKey), 10, TEXT_HEADING)
        .at(place);
}

void showDetails(std::int64_t itemId) {
    EquipDetailInfoLayer::show(itemId, g_leadHero.level);
}

}  // namespace

const ListedScreen<EquipCompositeLayer> listed;

void EquipCompositeLayer::show() {
    openScreen<EquipCompositeLayer>();
}

EquipCompositeLayer::EquipCompositeLayer() : BaseDialog("UI/261.png") {
    taps = add<GestureReader>(WORK_CELL_TAPS);
    buildRecipeList();
    buildItemPanel();
    buildSmith();

    compositeOddsArrived.connect(*this, [this] {
        // Odds of a bench that the player has changed since must not stand under the new one.
        if (bench && bench->isComplete() && compositeOdds->asked == bench->ask()) showOdds(*compositeOdds);
    });
    itemComposed.connect(*this, [this] { onComposed(*composedItem); });
}

void EquipCompositeLayer::buildRecipeList() {
    panel().add<DynamicSprite>("UI/forge_column.png").sized(110, 270).at(63, 143);
    addHeading(panel(), "equipComposite.label.compositeList", {63, 265}, 104);
    const auto choose = [this](int position, const CompositeTarget& recipe) {
        // A new bench is built even when the same recipe is chosen again, so nothing laid on the
        // former one carries over.
        bench.emplace(position, recipe);
        updateItemInformation();
    };
    panel().add<RecipeList>(Size{102, 242}, choose).at(12, 12);
}

void EquipCompositeLayer::buildItemPanel() {
    panel().add<DynamicSprite>("UI/forge_bench.png").sized(196, 270).at(MIDDLE, 143);
    panel().add<DynamicSprite>("UI/ui_4_50.png").sized(48, 48).at(RESULT);
    resultIcon = panel().add().at(RESULT);
    nameLine = panel().add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(TEXT_LEFT, 266).fitted(TEXT_WIDTH);
    hint = panel().add().at(TEXT_LEFT, 242);
    showHint("equipComposite.label.selectedNull");

    addHeading(panel(), "equipComposite.label.needMaterial", {MIDDLE, 213}, 188);
    for (int slot = 0; slot < MAX_COMPOSITE_ITEM_COUNT; ++slot) {
        // The 1.5 centres a row of four on MIDDLE: slot 0 lies at 219 - 69 = 150, slot 3 at 219 +
        // 69 = 288.
        const Point place{MIDDLE + (slot - 1.5) * CELL_PITCH, 181};
        panel().add<DynamicSprite>("UI/ui_4_34.png").sized(ItemCell::SIZE).at(place);
        slots.emplace_back(panel().add().at(place));
    }

    compositeButton =
        panel().add<WorkButton>("UI/262.png", [this] { compose(std::nullopt); }).at(MIDDLE - CELL_PITCH, 141);
    highCompositeButton =
        panel().add<WorkButton>("UI/403.png", [this] { askHighComposite(); }).at(MIDDLE + CELL_PITCH, 141);

    addHeading(panel(), "equipComposite.label.selectMaterial", {MIDDLE, 113}, 188);
    owned = panel().add<ItemPager>(PagerLayout{{188, 92}, 4, 2, {CELL_PITCH, 45}, CELL_PITCH}).at(MIDDLE - 94, 11);
    // With no recipe chosen yet, this draws one page of eight empty cells.
    showCandidates({});
}

void EquipCompositeLayer::buildSmith() {
    constexpr Size WORDS{146, 116};
    panel().add<DynamicSprite>("UI/forge_smith.png").sized(120, 150).at(393, 201);
    smithWords = panel().add<DynamicScale9Sprite>("UI/ui_13_237.png", WORDS).at(393, 66);
    smithWords->add<Label>(g_equipComposite->npc.dialog, 10, TEXT_DESCRIPTION).at(WORDS.center()).boxed({136, 100});
}

// Redraws the item panel from the bench, so a recipe must have been chosen before it is called.
// Items that the player no longer has are dropped first; what follows relies on the slots that
// remain.
void EquipCompositeLayer::updateItemInformation() {
    bench->dropMissing();
    const int resultId = bench->recipe().id;
    const ItemConfig& result = g_items.at(resultId);
    // A plain colon before the name, in either edition.
    nameLine->setText(
        joinWords({commonText("common.label.grade", result.useLevel), bench->category().name, ":", result.itemName}));
    showHint("equipComposite.label.putMaterial");
    resultIcon->removeAllChildren();
    resultIcon->add<ItemButton>(resultId, std::nullopt, 0, [resultId] { ItemsInformationLayer::show(resultId, 0); });

    // All places are emptied, not only those of this recipe: the recipe shown before may have
    // filled more of them.
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        slots[slot]->removeAllChildren();
        if (slot < std::ssize(bench->slots())) fillSlot(*slots[slot], slot);
    }
    showCandidates(bench->candidates());

    compositeButton->setEnabled(bench->isComplete());
    // Stays disabled until showOdds() has the odds of this very bench, since both its price and
    // its condition come with them.
    highCompositeButton->setEnabled(false);
    if (!bench->isComplete()) return;
    bench->queryOdds();
    waitFor<Packet_S2C_EquipCompositeProbResult>();
}

// A filled slot shows the owned item: a tap opens its details, a double tap takes it out. A slot
// whose item is not found shows the recipe's material under an overlay, and a tap tells about that
// material.
void EquipCompositeLayer::fillSlot(Node& place, int slot) {
    if (const ItemInstance* item = findOwnedItem(bench->slots()[slot])) {
        const auto takeOut = [this, slot] {
            bench->takeOut(slot);
            updateItemInformation();
        };
        place.add<WorkCell>(*taps, *item,
                            WorkCellTaps{.onTap = [id = item->id] { showDetails(id); }, .onDouble = takeOut});
        return;
    }

    const CompositeMaterial& material = bench->material(slot);
    auto& cell = place.add<WorkCell>(*taps, material.id, g_items.at(material.id).quality, NO_STONE, WorkCellTaps{});
    // The handler keeps references to the material and the cell, so the material must live at
    // least as long as the cell.
    cell.setOnTap([this, &material, &cell] { showMaterialInfo(material, cell); });
    cell.middle().add<DynamicSprite>("UI/ui_13_384.png").sized(ItemCell::SIZE);
}

void EquipCompositeLayer::showCandidates(const std::vector<std::int64_t>& itemIds) {
    const int count = static_cast<int>(itemIds.size());
    // At least one page, and no empty extra one: 0 or 8 items give 1 page, 9 items give 8 / 8 + 1
    // = 2.
    const int pages = std::max(count - 1, 0) / CELLS_PER_PAGE + 1;
    // The builder holds its own copy of the ids, so it does not depend on the caller's vector.
    owned->setCells(pages * CELLS_PER_PAGE, [this, itemIds](Node& cell, int index) {
        cell.add<DynamicSprite>("UI/ui_4_34.png").sized(ItemCell::SIZE);
        if (index < std::ssize(itemIds)) fillCandidate(cell, itemIds[index]);
    });
    owned->showPage(0);
    owned->setSwipeable(pages > 1);
}

void EquipCompositeLayer::fillCandidate(Node& cell, std::int64_t itemId) {
    const ItemInstance* item = findOwnedItem(itemId);
    if (!item) return;
    const auto putIn = [this, itemId] {
        // A refused item changes nothing, so the panel and the odds on it are left alone.
        if (bench->put(itemId)) updateItemInformation();
    };
    cell.add<WorkCell>(*taps, *item, WorkCellTaps{.onTap = [itemId] { showDetails(itemId); }, .onDouble = putIn});
}

// Replaces whatever the hint holds, the odds lines included, as both share this node.
void EquipCompositeLayer::showHint(std::string_view textKey) {
    hint->removeAllChildren();
    hint->add<Label>(commonText(textKey), 10, Color::RED).anchored(Anchor::Left).boxed({TEXT_WIDTH, 30}, Align::Left);
}

// `prob` is the percentage for `quality_type`; the rest of the hundred goes to the next quality.
// With prob 70 and quality 3, a 30% line in the colour of quality 4 stands above a 70% line in
// that of quality 3. With prob 100 a single line takes the upper place.
void EquipCompositeLayer::showOdds(const CompositeOdds& odds) {
    const auto addLine = [this](std::int64_t percent, int quality, double y) {
        const std::string line = fmt::format("{} {}%", g_items.at(bench->recipe().id).itemName, percent);
        hint->add<Label>(line, 10, qualityColor(quality)).anchored(Anchor::Left).at(0, y).fitted(TEXT_WIDTH);
    };
    const std::int64_t betterChance = std::int64_t{100} - odds.prob;
    const int betterQuality = odds.quality_type + 1;

    hint->removeAllChildren();
    if (betterChance > 0) addLine(betterChance, betterQuality, 7);
    addLine(odds.prob, odds.quality_type, betterChance > 0 ? -7 : 7);

    highPrice = odds.advanced_composite_need_gold;
    highCompositeButton->setEnabled(betterChance > 0 && betterQuality == HIGH_COMPOSITE_QUALITY &&
                                    g_leadHero.vip_level >= HIGH_COMPOSITE_VIP_LEVEL);
}

void EquipCompositeLayer::showMaterialInfo(const CompositeMaterial& material, const Node& slot) {
    if (material.composedHint) return TipLayer::show(materialHint(material), Color::WHITE, {12, 128}).placeNear(slot);
    panel().add<MaterialSourcePanel>(material, *smithWords);
}

// No price means the plain composite; a price is checked against the purse before anything is
// asked. The wait starts only when the bench reports that it took the request.
void EquipCompositeLayer::compose(std::optional<int> price) {
    if (price && !canAfford(*price)) return;
    if (bench->isComplete() && bench->compose(price, Asker(*this))) waitFor<Packet_S2C_EquipCompositeResult>();
}

void EquipCompositeLayer::askHighComposite() {
    const std::string question =
        joinWords({commonText("common.alert.askCost"), goldAmount(highPrice),
                   commonText("equipComposite.label.composite"), g_items.at(bench->recipe().id).itemName, "?"});
    // The price is copied into the answer, so odds that arrive while the question is open cannot
    // change the amount the player agreed to.
    confirm(
        g_useHighComposite, question, [this, price = highPrice] { compose(price); }, yesOrAskAgain(g_useHighComposite));
}

void EquipCompositeLayer::onComposed(const ComposedItem& made) {
    // A composite that a screen closed since had asked for, or one answered after the wait gave up, leaves this
    // bench as the player laid it, but for the materials that it has used up, and opens no popup.
    if (!made.asker.stillOn(*this)) {
        if (!bench) return;
        // A copy taken before dropMissing(), to tell whether the bench lost anything. If not, only
        // the candidates are redrawn, and the odds and buttons stay without a new query.
        const std::vector<std::int64_t> laid = bench->slots();
        bench->dropMissing();
        if (bench->slots() == laid) return showCandidates(bench->candidates());
        return updateItemInformation();
    }
    if (bench) {
        bench->clear();
        updateItemInformation();
    }
    // Showing the popup closes one that is open instead; the made item's must open whatever stood there.
    closeScreen<EquipDetailInfoLayer>();
    showDetails(made.id);
}

}  // namespace ink
