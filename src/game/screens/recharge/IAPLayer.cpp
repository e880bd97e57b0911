#include "game/screens/recharge/IAPLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/recharge/RechargeTipLayer.h"
#include "game/screens/recharge/VipProgressLines.h"
#include "game/screens/vip/VipLayer.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/RechargeStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkChannel_Help.h"

namespace ink {
namespace {

struct RechargePackage {
    int cny;
    double dollar;
    bool hot;

    int gold() const { return cny * 10; }
};

/// Top to bottom; the position, from 1, is the package's number for the payment.
const List<RechargePackage> iapList{{648, 99.99, true}, {328, 49.99, false}, {228, 33.99, false}, {108, 15.99, true},
                                    {50, 7.99, false},  {30, 4.99, false},   {6, 0.99, false}};

constexpr Size LIST{392, 190};
constexpr double ROW = 47;
constexpr double PRICE_X = 58;
constexpr double TEXT_WIDTH = 250;
constexpr Size BUY_BUTTON{64, 26};

std::string priceLine(const RechargePackage& package) {
    if (g_platform.id == CHANNEL_VI_APPSTORE) {
        return joinWords(
            {fmt::format("{:.2f}$=", package.dollar), amountOfUnit(package.cny * 20, "common.label.gold")});
    }
    return joinWords({fmt::format("￥ {}=", package.cny), amountOfUnit(package.gold(), "common.label.gold")});
}

/// The currencies of the offer that are above 0, then its items in their qualities' colours.
std::pair<std::vector<TextRun>, std::vector<TextRun>> bonusLines(const PaymentReward& offer) {
    std::vector<TextRun> currencies;
    const auto amount = [&currencies](const char* key, int value, Color color) {
        if (value <= 0) return;
        if (!currencies.empty()) currencies.push_back({"  ", Color::WHITE});
        currencies.push_back({joinWords({commonText(key), "*", value}), color});
    };
    amount("common.label.gold", offer.gold, Color::YELLOW);
    amount("common.label.money", offer.money, Color::WHITE);
    amount("common.label.prestige", offer.prestige, Color::YELLOW);

    std::vector<TextRun> items;
    for (const PaymentItem& item : offer.items) {
        const ItemConfig* model = g_items.find(item.id);
        if (!model) continue;
        if (!items.empty()) items.push_back({"  ", Color::WHITE});
        items.push_back({fmt::format("{}*{}", model->itemName, item.count), qualityColor(item.quality)});
    }
    return {std::move(currencies), std::move(items)};
}

}  // namespace

void IAPLayer::showPackageList() {
    openScreen<IAPLayer>();
}

void IAPLayer::showAmountEntry() {
    RechargeTipLayer::show();
}

IAPLayer::IAPLayer() : Dialog(SIZE) {
    setTag(IAP_LAYER_TAG);
    setTitle(commonText("recharge.label.title"));
    const bool withEvent = g_paymentActivityInfo.has_value();
    panel().add<VipProgressLines>(SIZE.width - 110, withEvent).anchored(Anchor::BottomLeft).at(16, SIZE.height - 74);
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_9"), "VIP", [] { VipLayer::showVipInfo(); }, Size{60, 26})
        .at(SIZE.width - 50, SIZE.height - 60);

    const int count = static_cast<int>(iapList.size());
    const double height = std::max(LIST.height, count * ROW);
    list = panel().add<ScrollView>(LIST).anchored(Anchor::Bottom).at(SIZE.width / 2, 14);
    list->setContentSize({LIST.width, height});
    for (int package = 1; package <= count; ++package) addRow(package, height - (package - 0.5) * ROW, withEvent);
    list->scrollToStart();
}

void IAPLayer::addRow(int package, double y, bool withEvent) {
    const RechargePackage& row = iapList.at(package);
    Node& content = list->content();
    content.add<DynamicScale9Sprite>("UI/ui_13_138.png", Size{LIST.width - 4, ROW - 3}).at(LIST.width / 2, y);
    content.add<DynamicSprite>(fmt::format("UI/ui_4_176_{}.png", package)).sized(38, 38).at(28, y);
    if (row.hot) content.add<DynamicSprite>("UI/ui_4_177.png").at(16, y + 12);

    // The offer's lines need room under the price while any event runs, whether or not this package has one.
    const double priceY = withEvent ? y + 13 : y;
    content.add<Label>(priceLine(row), 12, Color::YELLOW).anchored(Anchor::Left).at(PRICE_X, priceY).fitted(TEXT_WIDTH);
    const PaymentReward* offer = withEvent ? g_paymentActivityInfo->offerFor(row.gold()) : nullptr;
    // Only while the payment event has time left: an event whose time is over grants no bonus, and its badge would
    // promise one to a player about to pay.
    if (offer && activityIsRunning(ACTIVITY_PAYMENT)) {
        auto [currencies, items] = bonusLines(*offer);
        content.add<DynamicSprite>("UI/ui_4_610.png").sized(TEXT_WIDTH, 1).anchored(Anchor::Left).at(PRICE_X, y + 5);
        const double middle = PRICE_X + TEXT_WIDTH / 2;
        content.add<DynamicSprite>("UI/ui_4_611.png").at(PRICE_X - 4, y - 2);
        content.add<DynamicSprite>("UI/ui_4_611.png").at(PRICE_X - 4, y - 14);
        content.add<Label>(std::move(currencies), 10).at(middle, y - 2).fitted(TEXT_WIDTH);
        content.add<Label>(std::move(items), 10).at(middle, y - 14).fitted(TEXT_WIDTH);
    }
    content
        .add<TextButton>(
            buttonPair("UI/ui_7_10"), commonText("common.label.recharge"), [this, package] { buy(package); },
            BUY_BUTTON)
        .at(LIST.width - 42, y);
}

void IAPLayer::buy(int package) {
    // A drag that ends over a button is no purchase.
    if (list->isMoving()) return;
    // The purchase is the channel's: no reply of the game closes the indicator, which waits out its time.
    if (g_platform.id != CHANNEL_KUAIYONG) waitFor<>();
    InkChannel_Help::sharedInstance().recharge(package, 1);
}

const ListedScreen<IAPLayer> listed{[] { IAPLayer::showPackageList(); }};

}  // namespace ink
