#include "game/screens/forge/BlacksmithShopLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/items/BlacksmithEquipDetailInfoLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/ItemStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ShopLevelBar.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

constexpr double LIST_WIDTH = 334;
constexpr Size ROW{324, 53};
constexpr double ROW_GAP = 8, LIST_MARGIN = 2;
constexpr double TAB_ROW = 229;
constexpr Color LACKING{54, 54, 54};
constexpr double GOOD_TIP_FONT = 9;

const PageOf<BlacksmithShopLayer> blacksmithPage{Page::Blacksmith};
const ListedPage<BlacksmithShopLayer> listed{Page::Blacksmith};

void buildItem(const BlacksmithProduct& product, int visit, Owner& page) {
    const ItemInstance* first = findBuildGood(product.good.at(1));
    const ItemInstance* second = findBuildGood(product.good.at(2));
    if (!first || !second || !pendingBuilds.begin({product.id, visit, Asker(page)})) return;
    // Only a build that was made ends the wait: a refused one leaves the indicator to its time-out.
    const int made = lastBuiltItem ? lastBuiltItem->serial : 0;
    waitUntil<Packet_S2C_BuildItemResult>([made] { return lastBuiltItem && lastBuiltItem->serial != made; });
    send(Packet_C2S_BuildItem{product.id, first->id, second->id});
}

void describeGood(int modelId, const Node& icon) {
    std::vector<TextRun> lines{{g_items.at(modelId).itemName, Color::WHITE}};
    if (const auto* good = g_blacksmithshop->produce_good.find(modelId))
        lines.push_back({good->sourceHint(), Color::WHITE});
    TipLayer::showMsgListTip(lines, {.fontSize = GOOD_TIP_FONT}).placeNear(icon);
}

/// "Good + good = result", and the button that builds it.
class RecipeRow : public DynamicSprite {
public:
    RecipeRow(const BlacksmithProduct& product, int visit, Owner& page) : DynamicSprite("UI/forge_row.png") {
        sized(ROW);
        const bool hasFirst = addGood(product.good.at(1), 34);
        add<Label>("+", 18, TEXT_HEADING).at(72, MIDDLE);
        const bool hasSecond = addGood(product.good.at(2), 110);
        add<Label>("=", 18, TEXT_HEADING).at(148, MIDDLE);
        addIcon(product.id, 186, hasFirst && hasSecond).setOnTap([&product] {
            ItemsInformationLayer::show(product.id);
        });

        auto& build = add<TextButton>(
            commonText("blacksmithshop.text.build"), [&product, visit, &page] { buildItem(product, visit, page); },
            Size{72, 26});
        build.at(272, MIDDLE).setEnabled(hasFirst && hasSecond);
    }

private:
    static constexpr double MIDDLE = ROW.height / 2;

    /// Tells whether the player has it.
    bool addGood(int modelId, double x) {
        const bool isOwned = findBuildGood(modelId) != nullptr;
        Button& icon = addIcon(modelId, x, isOwned);
        icon.setOnTap([modelId, &icon] { describeGood(modelId, icon); });
        return isOwned;
    }

    Button& addIcon(int modelId, double x, bool isAvailable) {
        constexpr Size ICON{40, 40};
        auto& icon = add<Button>(ICON, nullptr).at(x, MIDDLE);
        icon.middle()
            .add<DynamicSprite>(g_items.at(modelId).iconPath())
            .sized(ICON)
            .tinted(isAvailable ? Color::WHITE : LACKING);
        return icon;
    }
};

}  // namespace

BlacksmithShopLayer::BlacksmithShopLayer() {
    add<ShopLevelBar>(blacksmithShop(), LIST_WIDTH);
    tabs = add<ItemPager>(PagerLayout{{260, 26}, 4, 1, {63, 26}, 63}).at(45, TAB_ROW - 13);
    add<PictureButton>(buttonPair("UI/forge_previous"), Size{22, 22}, [this] {
        tabs->showPage(tabs->page() - 1);
    }).at(26, TAB_ROW);
    add<PictureButton>(buttonPair("UI/forge_next"), Size{22, 22}, [this] {
        tabs->showPage(tabs->page() + 1);
    }).at(324, TAB_ROW);
    add<DynamicSprite>("UI/forge_refine.png").sized(LIST_WIDTH, 208).anchored(Anchor::BottomLeft).at(8, 7);
    recipes = add<ScrollView>(Size{ROW.width, 200}).at(13, 11);
    builtItem = add<BlacksmithEquipDetailInfoLayer>().at(346, 17);
    tabLevels = openProduceLevels();
    loadProduceByLevel(FIRST_PRODUCE_LEVEL);

    // The counts follow the store as it changes, so that no button offers goods that have gone, nor hides those that
    // have come.
    itemsChanged.connect(*this, [this] { loadRecipes(); });
    // The strip takes new tabs only when the level lands on one that opens them: a build that climbs past such a level
    // adds its tab at the next opening of the page.
    produceLevelOpened.connect(*this, [this] {
        tabLevels = openProduceLevels();
        loadTabButtons(false);
        tabs->showPage(0);
    });
    // A build answered after its wait ran out, once the player has left the page and opened it again, is booked but
    // not shown: this opening has built nothing yet. Its tabs still follow the level.
    itemBuilt.connect(*this, [this] {
        if (lastBuiltItem->visit == visit) builtItem->loadEquipDetailInfo(lastBuiltItem->id, lastBuiltItem->model);
        loadTabButtons(true);
    });
}

void BlacksmithShopLayer::loadTabButtons(bool marksCurrent) {
    tabs->setCells(static_cast<int>(tabLevels.size()), [this, levels = tabLevels, marksCurrent](Node& cell, int index) {
        const int level = levels[index];
        const std::string caption = commonText("common.label.grade", level);
        cell.add<TabButton>(
                caption, [this, level] { loadProduceByLevel(level); }, Size{61, 24})
            .setSelected(marksCurrent && level == current_lvl);
    });
}

void BlacksmithShopLayer::loadProduceByLevel(int level) {
    current_lvl = level;
    loadTabButtons(true);
    loadRecipes();
    recipes->scrollToStart();
}

void BlacksmithShopLayer::loadRecipes() {
    recipes->content().removeAllChildren();
    const ProduceGrade* grade = g_blacksmithshop->produce_level.find(current_lvl);
    if (!grade) return;

    const double height = 2 * LIST_MARGIN + (ROW.height + ROW_GAP) * grade->item.size() - ROW_GAP;
    recipes->setContentSize({ROW.width, height});
    double top = height - LIST_MARGIN;
    for (const int modelId : grade->item) {
        recipes->content()
            .add<RecipeRow>(g_blacksmithshop->produce_item.at(modelId), visit, *this)
            .anchored(Anchor::TopLeft)
            .at(0, top);
        top -= ROW.height + ROW_GAP;
    }
}

}  // namespace ink
