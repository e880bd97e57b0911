#include "game/screens/fund/FundLayer.h"

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/FundStore.h"
#include "game/state/Purse.h"
#include "game/state/RechargeChoices.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

/// The list that the player asked for opens the screen.
void openAsked() {
    if (!findOpen<FundLayer>()) FundLayer::show();
}
const int opensOnAnswer = (fundListAsked.connect(Owner::forever(), openAsked), 0);

constexpr Size PANEL{420, 280};
constexpr Size FUND_BUTTON{100, 40};
constexpr double FUND_PITCH = 126;
constexpr Size LIST{330, 112};
constexpr double DAY_LINE = 15;
constexpr Color TAKEN_GREY{150, 150, 150};

constexpr const char* BUY_CAPTION = "UI/513_1.png";
constexpr const char* TAKEN_CAPTION = "UI/521_2.png";
constexpr const char* CLAIM_CAPTION = "UI/521_1.png";
constexpr const char* CLAIM_GLOW = "Effect/1320081";

std::string fundName(int position) {
    switch (position) {
        case 2: return commonText("FUND_12");
        case 3: return commonText("FUND_13");
        default: return commonText("FUND_11");
    }
}

/// Whole days with their unit, then hours, minutes and seconds, all in one.
std::string saleTimeLeft(int seconds) {
    constexpr int DAY = 24 * 3600;
    const int days = seconds / DAY;
    const std::string clock = dateFormate(seconds % DAY);
    return days > 0 ? joinWords({days, commonText("APP_TIAN"), clock}) : clock;
}

std::string dayWords(const FundReward& day) {
    // Vietnamese parts the two amounts with a comma, where Chinese writes them one after the other.
    const bool both = day.gold != 0 && day.money != 0;
    return joinWords({commonText("FUND_0", day.day_id), day.gold != 0 ? commonText("FUND_1", day.gold) : "",
                      both && writesWordsApart() ? "、" : "", day.money != 0 ? commonText("FUND_2", day.money) : ""});
}

TextRun dayState(FundDayStatus status) {
    switch (status) {
        case FundDayStatus::Taken: return {commonText("FUND_4"), TAKEN_GREY};
        case FundDayStatus::NotYetDue: return {commonText("FUND_5"), TEXT_PLAIN};
        default: return {commonText("FUND_3"), Color::GREEN};
    }
}

}  // namespace

void FundLayer::show() {
    openScreen<FundLayer>();
}

FundLayer::FundLayer() : Dialog(PANEL) {
    setTitlePicture("UI/511.png");
    panel()
        .add<DynamicScale9Sprite>("UI/ui_13_518.png", Size{LIST.width + 16, LIST.height + 10})
        .at(PANEL.width / 2, 50 + LIST.height / 2);
    dailyList = panel().add<ScrollView>(LIST).at((PANEL.width - LIST.width) / 2, 50);

    buyOrRewardBtn = panel()
                         .add<PictureButton>(buttonTrio("UI/ui_7_166"), Size{84, 28}, [this] { pressBuyOrClaim(); })
                         .at(PANEL.width / 2, 26);
    const Point middle = buyOrRewardBtn->size().center();
    glow = buyOrRewardBtn->add<DynamicActionSprite>(CLAIM_GLOW).at(middle).scaled(1.2).z(-1);
    buttonCaption = buyOrRewardBtn->add<DynamicSprite>(BUY_CAPTION).at(middle);

    addFundButtons();
    curFundId = g_fund->fund.empty() ? 0 : std::max(g_fund->buy_fund_id, 1);
    // The offer's time shows while nothing is bought, also when the list offers no fund.
    if (g_fund->buy_fund_id == 0) addTimeLeft();
    refresh();
    fundChanged.connect(*this, [this] { refresh(); });
    // Only the screen that claimed closes on the answer: one opened since, after the wait ran out, stays open.
    fundClaimed.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this) && hasFundPaidOut()) close();
    });
}

void FundLayer::addFundButtons() {
    const int count = g_fund->fund.size();
    for (int position = 1; position <= count; ++position) {
        const double x = PANEL.width / 2 + (position - (count + 1) / 2.0) * FUND_PITCH;
        const std::string stem = fmt::format("UI/ui_7_{}", 162 + position);
        Button& button =
            panel()
                .add<PictureButton>(buttonTrio(stem), FUND_BUTTON, [this, position] { selectFund(position); })
                .at(x, 218);
        // The fund's pictures carry no price, and a purchase past "don't ask again" names none: it stands under each.
        const double price = g_fund->fund.at(position).cost_gold;
        panel().add<Label>(goldAmount(price), 10, TEXT_HEADING).at(x, 190).fitted(FUND_PITCH - 10);
        fundBtn.emplace_back(button);
    }
}

void FundLayer::addTimeLeft() {
    restTime = panel().add<Node>().at(PANEL.width / 2, 172);
    restTime->add<DynamicSprite>("UI/489.png").anchored(Anchor::Right).at(-4, 0);
    const ActivityStatus* sale = g_shake_status.contains(ACTIVITY_FUND) ? &g_shake_status.at(ACTIVITY_FUND) : nullptr;
    const Countdown left = sale ? Countdown{sale->left_time, sale->timeStamp} : Countdown{};
    // An offer that is over shows a clock of nothing; one that ends keeps its last second.
    restTime->add<CountdownLabel>(left, 11, Color::GREEN)
        .worded([](int seconds) { return saleTimeLeft(seconds); })
        .heldAtLastSecond()
        .anchored(Anchor::Left)
        .at(4, 0);
}

void FundLayer::selectFund(int position) {
    // Only the bought fund keeps its list as it stands; any other tap shows the tapped fund's days from the top.
    if (position == g_fund->buy_fund_id) return;
    curFundId = position;
    refresh();
}

void FundLayer::pressBuyOrClaim() {
    if (g_fund->buy_fund_id != 0) {
        if (claimFund(Asker(*this))) waitFor<Packet_s2c_Fund_GetReward>();
        return;
    }
    const FundDayInfo* fund = g_fund->fund.find(curFundId);
    if (!fund) return;
    if (!canAfford(fund->cost_gold)) return;
    const std::string question = commonText("FUND_9", fund->cost_gold, fundName(curFundId));
    confirm(
        g_fundBuy, question, [this] { buySelected(); }, yesOrNo());
}

void FundLayer::buySelected() {
    if (buyFund(curFundId, Asker(*this))) waitFor<Packet_s2c_Fund_Buy>();
}

void FundLayer::refresh() {
    const int bought = g_fund->buy_fund_id;
    if (bought != 0) {
        curFundId = bought;
        // The offer's time means nothing once a fund is bought.
        if (restTime) restTime->removeFromParent();
    }
    for (int position = 1; position <= std::ssize(fundBtn); ++position) {
        Button& button = *fundBtn[position - 1];
        button.setSelected(position == curFundId);
        button.setEnabled(bought == 0 || position == bought);
    }
    showButtonState();
    updateDailyReward();
}

void FundLayer::showButtonState() {
    const bool hasFund = g_fund->fund.contains(curFundId);
    // While nothing is bought the button buys, whatever the last claim status said: that only tells of a bought fund.
    const FundRewardStatus status = g_fund->buy_fund_id == 0 ? FundRewardStatus::NothingBought : g_fund_reward_status;
    glow->setVisible(status == FundRewardStatus::Waiting);
    buyOrRewardBtn->setEnabled(hasFund && status != FundRewardStatus::Taken);
    switch (status) {
        case FundRewardStatus::NothingBought: buttonCaption->show(BUY_CAPTION); break;
        case FundRewardStatus::Taken: buttonCaption->show(TAKEN_CAPTION); break;
        case FundRewardStatus::Waiting: buttonCaption->show(CLAIM_CAPTION); break;
    }
    buttonCaption->setVisible(hasFund && status >= FundRewardStatus::NothingBought &&
                              status <= FundRewardStatus::Waiting);
}

void FundLayer::updateDailyReward() {
    ScrollView& view = *dailyList;
    view.content().removeAllChildren();
    const FundDayInfo* fund = g_fund->fund.find(curFundId);
    const int lines = fund ? fund->dayCount() : 0;
    const double height = std::max(LIST.height, DAY_LINE * lines);
    view.setContentSize({LIST.width, height});
    view.setDraggable(height > LIST.height);
    for (int line = 0; line < lines; ++line) {
        const FundReward& day = fund->dailyReward[line];
        const double y = height - DAY_LINE * (line + 0.5);
        view.content().add<Label>(dayWords(day), 10, TEXT_PLAIN).anchored(Anchor::Left).at(8, y).fitted(240);
        view.content().add<Label>(std::vector{dayState(day.status)}, 10).anchored(Anchor::Right).at(LIST.width - 8, y);
    }
    view.scrollToStart();
}

}  // namespace ink
