/*
 * Lays out the goods on sale as pages of tiles and turns a tap on a buy button into a purchase
 * request. Each rebuild of a page reads the goods on sale afresh, so the tiles, the pager and the
 * count boxes follow one list. A purchase runs from the tile's count box through the price and the
 * good's own "don't ask again" choice to the look at the purse and the request. While a question
 * or a tooltip is up the count boxes are away, and each way out of it has to bring them back.
 */
#include "game/screens/shops/SellerLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/questText.h"
#include "game/formulas/shops.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/map/NpcScreens.h"
#include "game/state/GangWarStore.h"
#include "game/state/MerchantStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ShopChoices.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_seller.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Pager.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

// The screen opens without waiting for the answer to the request: it draws what is on sale at that
// moment, and sellerGoodsChanged redraws it later.
void visitSeller(const NpcTalk& greeting) {
    send(Packet_C2S_GetSellerInfo{.npc_id = SELLER_NPC});
    SellerLayer::show(greeting.head, greeting.text);
}
const NpcScreen opensSeller{NpcFunction::Seller, visitSeller};

void openAtTheMainCity() {
    const SceneNpcConfig& seller = g_sceneConfig.at(MAIN_CITY_MAP).npc.at(SELLER_NPC);
    SellerLayer::show(std::to_string(seller.headid), seller.dialog);
}

const UnlistedScreen<SellerLayer> unlisted{"he opens from his NPC, who greets the player", openAtTheMainCity};

constexpr Size PANEL{450, 300}, TILE{104, 94};
constexpr double GRID_LEFT = 11, GRID_TOP = 218;

// Rounds up: 0 goods make 0 pages, 8 make 1 and 9 make (9 + 7) / 8 = 2.
int pageCount(std::size_t goods) {
    return static_cast<int>((goods + SellerLayer::PAGE_SIZE - 1) / SellerLayer::PAGE_SIZE);
}

}  // namespace

// A good that the rules lack costs 0 here; buy() returns before it would charge such a price.
double SellerLayer::priceOf(const SellerOffer& offer, int count) {
    const SellerGood* good = g_seller->kItem.find(offer.id);
    return good ? sellerPrice(*good, count, offer.discount, g_cityCaptureInfo.discount) : 0;
}

SellerLayer::SellerLayer(const std::string& head, const std::string& greeting) : Dialog(PANEL) {
    setTag(SELLER_LAYER_TAG);
    setTitlePicture("UI/seller_title.png");
    panel().add<DynamicSprite>(fmt::format("TaskHead/{}.png", head)).sized(56, 56).at(40, 254);
    panel()
        .add<Label>(withRoleName(greeting, g_leadHero.rolename), 10, TEXT_DESCRIPTION)
        .anchored(Anchor::Left)
        .at(76, 254)
        .boxed({PANEL.width - 92, 40}, Align::Left);
    goods = panel().add();
    const auto turn = [this](int page) {
        // Only a step forward needs the fresh list before the clamp. With 8 goods a wanted page 2
        // falls back to 1, unless a ninth has come on sale. The inner max keeps the upper bound at
        // 1 for an empty list, as std::clamp needs bounds in order.
        if (page > shownPage) onSale = getOnSaleGoods();
        updateGoods(std::clamp(page, 1, std::max(pageCount(onSale.size()), 1)));
    };
    // With nothing on sale he is on page 1 of none. His arrows stay live on the last page: the right one looks again at
    // what is on sale, and a window opened since may make a page beyond.
    pager = panel().add<Pager>(turn, PagerLook{.greysAtEnds = false, .countsNoPages = true}).at(PANEL.width / 2, 14);
    sellerGoodsChanged.connect(*this, [this] { updateGoods(1); });
    updateGoods(1);
}

// Pages count from 1, and a lower one must not be passed, since `page - 1` becomes unsigned. A
// page past the end shows no tiles: the loop's bound is then no greater than its start.
void SellerLayer::updateGoods(int page) {
    goods->removeAllChildren();
    // The old boxes went with their tiles, so holdCounts() must reach only those made below.
    countBoxes.clear();
    onSale = getOnSaleGoods();
    shownPage = page;
    pager->setPage(page, pageCount(onSale.size()));
    const std::size_t first = static_cast<std::size_t>(page - 1) * PAGE_SIZE;
    for (std::size_t at = first; at < std::min(first + PAGE_SIZE, onSale.size()); ++at) {
        const std::size_t slot = at - first;
        // Slot 5 is the second tile of the second row: x = 11 + 1 * 107 = 118 and y = 218 - 2 * 97
        // = 24, the tile's lower left corner.
        const double x = GRID_LEFT + static_cast<double>(slot % 4) * (TILE.width + 3);
        const auto row = static_cast<int>(slot / 4) + 1;
        const double y = GRID_TOP - row * (TILE.height + 3);
        addTile(goods->add().sized(TILE).anchored(Anchor::BottomLeft).at(x, y), onSale[at]);
    }
}

void SellerLayer::addTile(Node& tile, const SellerOffer& offer) {
    // An offer of a good that the rules lack cannot be shown, nor priced.
    const SellerGood* good = g_seller->kItem.find(offer.id);
    if (!good) return;
    tile.add<DynamicScale9Sprite>("UI/ui_13_741.png", TILE).at(TILE.center());
    const int model = good->modelid;
    tile.add<ItemButton>(model, 0, 0, [this, model] { showTooltip(model); }).at(28, 66);
    tile.add<Label>(commonText("seller.label.price"), 9, TEXT_DESCRIPTION).anchored(Anchor::Left).at(52, 76).fitted(50);
    // The offer's discount is the percentage still paid, and fractions round up: 15 gold at 90
    // gives 13.5, shown as 14. The city's discount enters in priceOf(), when the purchase is
    // priced.
    const double unit = std::ceil(static_cast<double>(good->gold) * offer.discount / 100);
    tile.add<IconLabel>("UI/ui_4_88.png", formatNumber(unit), 10).at(52, 58);
    auto& countBox = tile.add<CountField>(Size{36, 18}, 2).between(1, MOST_AT_ONCE);
    countBox.setCount(1);
    countBox.at(28, 24);
    countBoxes.emplace_back(countBox);
    // The goods may change under an open question or tooltip; the new page's boxes must then start
    // out hidden like the old ones.
    if (countsHeld) holdCounts(true);
    // The offer is copied because updateGoods() replaces the list it came from. The box can be
    // held by reference, as it belongs to the same tile as the button.
    tile.add<TextButton>(
            commonText("common.label.buy"), [this, offer, &countBox] { buy(offer, countBox); }, Size{52, 20})
        .at(TILE.width - 30, 24);
}

void SellerLayer::buy(const SellerOffer& offer, const CountField& countBox) {
    const SellerGood* good = g_seller->kItem.find(offer.id);
    if (!good) return;
    const int count = std::clamp(countBox.count(), 1, MOST_AT_ONCE);
    const double price = priceOf(offer, count);
    const ItemConfig* item = g_items.find(good->modelid);
    const std::string question =
        commonText("seller.label.buyTips", goldAmount(price), fmt::format("{}*{}", item ? item->itemName : "", count));
    // Runs at once or after a yes. The count and the price stay those of the question, while the
    // purse is looked at only now. Waiting for a result starts only if buyFromSeller() reports
    // true.
    const auto pay = [id = offer.id, count, price, asker = Asker(*this)] {
        if (!canAfford(price)) return;
        if (buyFromSeller(id, count, asker)) waitFor<Packet_S2C_SellerBuyResult>();
    };
    // Each good has its own "don't ask again"; one that has none yet asks.
    ConfirmChoice& choice = g_bSellerBuy[offer.id];
    if (!choice.asks()) return pay();
    holdCounts(true);
    // The boxes come back before paying, so they also return when the gold no longer suffices.
    const auto answered = [this, pay] {
        holdCounts(false);
        pay();
    };
    confirm(choice, question, answered, yesOrNo([this] { holdCounts(false); }));
}

void SellerLayer::showTooltip(int modelId) {
    holdCounts(true);
    // The touch that closes the tooltip is the one that reaches the screen again.
    ItemsInformationLayer::show(modelId, 0, {.callFunc = [screen = Handle<SellerLayer>(this)] {
                                    if (screen) screen->holdCounts(false);
                                }});
    // If no tooltip came up, nothing would ever call the callback above, and the boxes would stay
    // away.
    if (!findOpen<ItemsInformationLayer>()) holdCounts(false);
}

// The state is remembered for tiles added later, and the handles of boxes that are gone are
// skipped.
void SellerLayer::holdCounts(bool held) {
    countsHeld = held;
    for (const Handle<CountField>& box : countBoxes) {
        if (!box) continue;
        if (held) box->endEditing();
        box->setEnabled(!held);
        box->setVisible(!held);
    }
}

}  // namespace ink
