#include "game/screens/shops/MerchantLayer.h"

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/shops.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/map/NpcScreens.h"
#include "game/state/Cooldowns.h"
#include "game/state/GangWarStore.h"
#include "game/state/MerchantStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
namespace {

const NpcScreen opensMerchant{NpcFunction::Merchant, [](const NpcTalk&) { MerchantLayer::show(); }};

const UnlistedScreen<MerchantLayer> unlisted{"he opens only where he stands, for as long as he stays",
                                             [] { MerchantLayer::show(); }};

/// The gold that a purchase in the cooldown costs on top.
constexpr int CD_SURCHARGE = 10001;

constexpr Size PANEL{450, 300}, TILE{104, 94};
constexpr double GRID_LEFT = 11, GRID_TOP = 198;

/// He closes his screen when he goes; the city shows and hides him itself.
const int followsTheMerchant = (merchantMoved.connect(Owner::forever(),
                                                      [](const MerchantMove& move) {
                                                          if (!move.arrived) closeScreen<MerchantLayer>();
                                                      }),
                                0);

Countdown purchaseCooldown() {
    const auto found = allCDTime.find(MERCHANT_BUY_COOLDOWN);
    if (found == allCDTime.end()) return {};
    return {found->second.cd_sec, found->second.timeStamp};
}

}  // namespace

MerchantLayer::MerchantLayer() : Dialog(PANEL) {
    setTag(MERCHANT_LAYER_TAG);
    setTitlePicture("UI/merchant_title.png");
    panel().add<DynamicSprite>("TaskHead/1030079.png").sized(64, 64).at(44, 250);
    panel()
        .add<Label>(commonText("merchant.label.tips"), 9, TEXT_DESCRIPTION)
        .anchored(Anchor::Left)
        .at(84, 250)
        .boxed({PANEL.width - 100, 42}, Align::Left);
    panel()
        .add<Label>(commonText("merchant.label.restTime"), 10, TEXT_HEADING)
        .anchored(Anchor::Left)
        .at(84, 214)
        .fitted(120);
    restTime = panel().add<CountdownLabel>(Countdown{}).anchored(Anchor::Left).at(206, 214);
    // Empty until the server tells how long he stays.
    restTime->setText("");
    cooldown = panel().add<CountdownLabel>(Countdown{}, 10, Color::RED).anchored(Anchor::Left).at(290, 214);
    cooldown
        ->worded([](int left) {
            return joinWords({commonText("merchant.label.coldTime"), ": ", dateFormate(left)});
        })
        .whenOver([this] { cooldownOver(); });
    cooldown->setVisible(false);
    goods = panel().add();

    merchantGoodsChanged.connect(*this, [this] { createGoodsList(); });
    merchantBought.connect(*this, [this](Countdown started) { setCDTime(started); });
    merchantRestTimeTold.connect(*this, [this](int seconds) { setRestTime(seconds); });
    send(Packet_C2S_GetMerchantItems{});
    send(Packet_C2S_GetMerchantExistTime{});
    if (const Countdown left = purchaseCooldown(); left.isRunning()) setCDTime(left);
}

double MerchantLayer::priceOf(const MerchantGood& good) const {
    const double surcharge = isCoolingDown() ? g_goldconfig.at(CD_SURCHARGE) : 0;
    return merchantPrice(good.gold, g_cityCaptureInfo.discount, surcharge);
}

bool MerchantLayer::isCoolingDown() const {
    return cooldown->isVisible() && cooldown->left() > 0;
}

void MerchantLayer::createGoodsList() {
    goods->removeAllChildren();
    if (!g_kAllGoods) return;
    for (int position = 0; position < static_cast<int>(g_kAllGoods->size()); ++position) {
        const double x = GRID_LEFT + (position % 4) * (TILE.width + 3);
        const int row = position / 4 + 1;
        const double y = GRID_TOP - row * (TILE.height + 3);
        Node& tile = goods->add().sized(TILE).anchored(Anchor::BottomLeft).at(x, y);
        addTile(tile, (*g_kAllGoods)[position], position);
    }
}

void MerchantLayer::addTile(Node& tile, const MerchantGood& good, int position) {
    tile.add<DynamicScale9Sprite>("UI/ui_13_741.png", TILE).at(TILE.center());
    const auto describe = [good] {
        ItemsInformationLayer::show(good.item_id, good.quality, {.kAttr = good.attach_attr});
    };
    tile.add<ItemButton>(good.item_id, good.quality, 0, describe).at(28, 66);
    tile.add<Label>(commonText("seller.label.price"), 9, TEXT_DESCRIPTION).anchored(Anchor::Left).at(52, 76).fitted(50);
    tile.add<IconLabel>("UI/ui_4_88.png", std::to_string(good.gold), 10).at(52, 58);
    if (g_kGoodsCounted[position]) {
        tile.add<Label>(commonText("seller.label.rest", good.quantity), 9).at(TILE.width / 2, 36).fitted(96);
    }
    if (good.quantity == 0) {
        tile.add<DynamicSprite>("UI/ui_4_143.png").sized(72, 40).at(TILE.center()).z(1);
        return;
    }
    tile.add<TextButton>(
            commonText("common.label.buy"), [this, position] { askToBuy(position); }, Size{60, 20})
        .at(TILE.width / 2, 14);
}

void MerchantLayer::askToBuy(int position) {
    if (!g_kAllGoods) return;
    const MerchantGood& good = (*g_kAllGoods)[position];
    const double price = priceOf(good);
    const bool cooling = isCoolingDown();
    const ItemConfig* item = g_items.find(good.item_id);
    const std::string question = commonText(cooling ? "merchant.label.cleanupCD" : "seller.label.buyTips",
                                            goldAmount(price), item ? item->itemName : "");
    asking = position;
    const auto buy = [this, position, price] {
        asking.reset();
        if (!canAfford(price)) return;
        // Whether the purchase falls in the cooldown is told as it stands at the yes: a purchase answered late, after
        // its wait gave up, may have started one while this question was open.
        if (buyFromMerchant(position, isCoolingDown(), Asker(*this))) waitFor<Packet_S2C_GetMerchantBuyItemResult>();
    };
    confirm(question, buy, yesOrNo([this] { asking.reset(); }));
    this->question = findOpen<InkAlertLayer>();
}

void MerchantLayer::setRestTime(int seconds) {
    if (seconds <= 0) return removeFromParent();
    restTime->restart(Countdown::startingNow(seconds));
}

void MerchantLayer::setCDTime(Countdown left) {
    cooldown->setVisible(true);
    cooldown->restart(left);
    // One with no time left ends as a count that has run out.
    if (!cooldown->isCounting()) cooldownOver();
}

void MerchantLayer::cooldownOver() {
    cooldown->setVisible(false);
    if (!asking) return;
    // The open question still names the surcharge: it is asked again without it.
    if (auto* open = question.get()) open->removeFromParent();
    askToBuy(*asking);
}

void MerchantLayer::onExit() {
    if (auto* open = question.get()) open->removeFromParent();
    Dialog::onExit();
}

}  // namespace ink
