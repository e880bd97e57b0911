#include "game/screens/huntbird/HuntBirdShop.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/huntBird.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/HuntBirdChoices.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Pager.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Size PANEL{460, 246};
constexpr Size CELL{146, 96};
constexpr int PER_PAGE = 6, COLUMNS = 3, COUNT_DIGITS = 4;
constexpr double EXCHANGE_WAIT = 10;
constexpr Color GREEN{51, 255, 0}, YELLOW{255, 255, 0};

const HuntShopGood& goodAt(int index) {
    return g_huntBird->shop.at(index);
}

HuntBirdInfo& info() {
    return *huntBirdState.info;
}

/// The price of a count in the stones it costs: "stone*500,stone*50".
std::string stonesText(int total1, int total2) {
    return joinWords({total1 > 0 ? stoneName(1) + "*" + std::to_string(total1) : "",
                      total1 > 0 && total2 > 0 ? "," : "",
                      total2 > 0 ? stoneName(2) + "*" + std::to_string(total2) : ""});
}

}  // namespace

int huntGoodsLeft(const HuntShopGood& good) {
    const auto& stock = info().itemTable;
    const auto found = std::ranges::find(stock, good.itemId, &HuntBirdStock::id);
    return found == stock.end() ? 0 : found->leftCnt;
}

namespace {

/// The most that the count of a good may show now.
int mostOf(int index) {
    const HuntShopGood& good = goodAt(index);
    return mostAffordable(good, huntGoodsLeft(good), info().stone1Num, info().stone2Num);
}

}  // namespace

HuntBirdShop::HuntBirdShop() : Node(SCREEN) {
    auto& panel = add<DynamicSprite>("UI/ui_13_694.png").sized(PANEL).at(SCREEN.width / 2, 154);
    cells = panel.add<Node>(PANEL);
    pager = panel
                .add<Pager>(
                    [this](int wanted) { showPage(std::clamp(wanted, 1, pageCount())); },
                    PagerLook{
                        .arrowSize = 24, .greysAtEnds = false, .previousFace = "UI/ui_7_71", .nextFace = "UI/ui_7_72"})
                .at(PANEL.width / 2, 16);
    showPage(1);
    huntBirdChanged.connect(*this, [this](const HuntBirdChange& change) {
        if (change.kind == HuntBirdChange::Kind::Exchanged && change.exchange && change.accepted) {
            // An answer that comes once the wait gave up is booked, and tells nothing over the shop the player stayed
            // in.
            if (change.waitedFor && change.exchange->shop.stillOn(*this)) showTip("recurite.exchange.success");
            for (const auto& [index, label] : itemLeftNumLabelTable) {
                if (goodAt(index).itemId == change.exchange->itemId) showLeft(index);
            }
        }
    });
}

int HuntBirdShop::pageCount() const {
    return std::max(1, (g_huntBird->shop.size() + PER_PAGE - 1) / PER_PAGE);
}

void HuntBirdShop::showPage(int page) {
    // The page is built anew, also when it does not change, which resets its counts.
    currentPage = page;
    cells->removeAllChildren();
    m_kEditBox.clear();
    itemLeftNumLabelTable.clear();
    exchangeButtonTable.clear();
    const int first = (page - 1) * PER_PAGE + 1;
    const int last = std::min(page * PER_PAGE, g_huntBird->shop.size());
    for (int index = first; index <= last; ++index) {
        const int place = index - first;
        const int row = place / COLUMNS, column = place % COLUMNS;
        createGoodsIcon(index, {10 + CELL.width / 2 + column * (CELL.width + 4),
                                PANEL.height - 10 - CELL.height / 2 - row * (CELL.height + 4)});
    }
    pager->setPage(page, pageCount());
}

void HuntBirdShop::createGoodsIcon(int index, Point place) {
    const HuntShopGood& good = goodAt(index);
    auto& cell = cells->add<DynamicSprite>("UI/ui_13_695.png").sized(CELL).at(place);
    cell.add<TooltipItemButton>(good.itemId, good.quality).at(28, CELL.height - 28);
    itemLeftNumLabelTable[index] =
        cell.add<Label>("", 9, GREEN).anchored(Anchor::Right).at(CELL.width - 8, CELL.height - 14).fitted(80);

    // The price: the first stone first when the good costs both.
    double x = 58;
    for (int stone = 1; stone <= 2; ++stone) {
        const int price = stone == 1 ? good.stone1 : good.stone2;
        if (price == 0) continue;
        cell.add<DynamicSprite>(stonePicture(stone)).sized(14, 14).at(x, CELL.height - 44);
        cell.add<Label>("*" + std::to_string(price), 9, GREEN).anchored(Anchor::Left).at(x + 8, CELL.height - 44);
        x += 42;
    }

    // The count boxes lie in the scene like any node, so the tooltip or the question covers them: none is hidden.
    cell.add<DynamicSprite>("UI/ui_13_53.png").sized(56, 22).at(34, 16);
    auto& box = cell.add<CountField>(Size{52, 20}, COUNT_DIGITS).at(34, 16);
    box.between(0, [index] { return mostOf(index); });
    // The end of the typing holds the count as each key does: the stones or the stock may have fallen since the last
    // key, when an exchange's answer came.
    box.ended.connect(box, [&box, index] {
        if (box.count() > mostOf(index)) box.setCount(mostOf(index));
    });
    box.setCount(1);
    m_kEditBox[index] = box;
    auto& exchange =
        cell.add<TextButton>(
                buttonTrio("UI/ui_7_144"), commonText("R_15"), [this, index] { buyCallbackFun(index); }, Size{60, 24})
            .at(CELL.width - 36, 16);
    exchange.caption().setColor(YELLOW);
    exchangeButtonTable[index] = exchange;
    showLeft(index);
}

void HuntBirdShop::showLeft(int index) {
    const int left = huntGoodsLeft(goodAt(index));
    itemLeftNumLabelTable.at(index)->setText(commonText("seller.label.rest", left));
    exchangeButtonTable.at(index)->setEnabled(left >= 1);
}

void HuntBirdShop::buyCallbackFun(int index) {
    // The stones are counted as the button is tapped, before the question.
    const int stone1 = info().stone1Num, stone2 = info().stone2Num;
    const HuntShopGood& good = goodAt(index);
    const int most = mostAffordable(good, huntGoodsLeft(good), stone1, stone2);
    CountField& box = *m_kEditBox.at(index);
    int count = box.count();
    if (count < 1) {
        box.setCount(1);
        count = 1;
    }
    if (count > most) {
        count = std::max(most, 1);
        box.setCount(most);
    }
    if (!g_huntBirdMarketBuy.asks()) return exchange(index, count, stone1, stone2);

    const ItemConfig* item = g_items.find(good.itemId);
    const std::string price = stonesText(count * good.stone1, count * good.stone2);
    // The question ends " * 6 ?", its plain mark set apart; Vietnamese sets no blank before a mark.
    const std::string question =
        joinWords({commonText("item.is.cost"), price, commonText("recurite.text.exchange"),
                   item ? item->itemName : std::string(), " * ", count, writesWordsApart() ? "?" : " ?"});
    confirmPrice(*this, g_huntBirdMarketBuy, {{question, Color::WHITE}},
                 [this, index, count, stone1, stone2] { exchange(index, count, stone1, stone2); });
}

void HuntBirdShop::exchange(int index, int count, int stone1, int stone2) {
    // The first stone that is short is named.
    const HuntShopGood& good = goodAt(index);
    if (count * good.stone1 > stone1) return showTipText(joinWords({stoneName(1), commonText("HUNT_BIRD_12")}));
    if (count * good.stone2 > stone2) return showTipText(joinWords({stoneName(2), commonText("HUNT_BIRD_12")}));
    // The stock falls, and the exchange is told in the chat, when the server has taken it: a refused exchange would
    // otherwise leave a lower stock, and a chat line of goods, that the server never gave.
    if (exchangeHuntGoods(good.itemId, count, Asker(*this)))
        waitFor<Packet_s2c_HuntBird_BuyItem>({.timeout = EXCHANGE_WAIT});
}

}  // namespace ink
