#include "game/screens/lotteries/OpenServerRewardLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/OpenServerLottery.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ShopChoices.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

const Entrance toOpenServerReward{Destination::OpenServerReward, [] { openServerRewardLayer::show(); }};

const ListedScreen<openServerRewardLayer> listed;

constexpr Size PANEL{440, 300};
constexpr double LOTTERY_PATIENCE = 15, DRAW_DELAY = 3, JUMP_SECONDS = 0.1;
constexpr int DAY = 86'400;

struct PrizeLook {
    const char* name;
    const char* icon;
};

PrizeLook lookOf(LotteryPrize type) {
    switch (type) {
        case LotteryPrize::Money: return {"common.label.money", "1180004"};
        case LotteryPrize::Gold: return {"common.label.gold", "1180003"};
        case LotteryPrize::Antecedent: return {"common.label.antecedent", "1180065"};
        case LotteryPrize::Prestige: return {"common.label.prestige", "1180065"};
        case LotteryPrize::Xiuwei: return {"common.label.xiuwei", "1180136"};
        default: return {"common.label.exp", "1180001"};
    }
}

Countdown lotteryTimeLeft() {
    const auto status = g_shake_status.find(ACTIVITY_OPENSERVERRWD);
    return status == g_shake_status.end() ? Countdown{} : Countdown{status->second.left_time, status->second.timeStamp};
}

/// Empty until the count has a second to show.
std::string lotteryTimeText(int left) {
    return left > 0 ? commonText("time.label.restTime", left / DAY, dateFormate(left % DAY)) : "";
}

/// Four large slots on top, then two rows of eight.
Point placeOf(int position) {
    if (position <= 4) return {PANEL.width / 2 + (position - 2.5) * 64, 214};
    const int row = (position - 5) / 8, column = (position - 5) % 8;
    return {PANEL.width / 2 + (column - 3.5) * 48, 150.0 - row * 50};
}

}  // namespace

void openServerRewardLayer::show() {
    openScreen<openServerRewardLayer>();
    sendAndWait<Packet_s2c_OpenServerReward_Infos>(Packet_C2S_OpenServerReward_query{}, {.timeout = LOTTERY_PATIENCE});
}

openServerRewardLayer::openServerRewardLayer() : Dialog(PANEL) {
    setTag(OPENSERVERREWARD_LAYER_TAG);
    setTitlePicture("UI/osr_title.png");
    timeLeft = panel()
                   .add<CountdownLabel>(Countdown{}, 10, Color::GREEN)
                   .at(PANEL.width / 2, 262)
                   .worded(lotteryTimeText)
                   .heldAtLastSecond()
                   .whenOver([this] { endLottery(); });
    timeLeft->fitted(300);
    slots = panel().add();
    highlight = panel().add<DynamicSprite>("UI/osr_highlight.png").sized(50, 50).z(3);
    highlight->setVisible(false);
    panel()
        .add<Label>(commonText("OPEN_SERVER_REWARD_2"), 10, Color::YELLOW)
        .at(PANEL.width / 2, 64)
        .fitted(PANEL.width - 40);
    panel()
        .add<PictureButton>(buttonTrio("UI/ui_7_66"), Size{80, 28}, [this] { startDraw(); })
        .at(PANEL.width / 2, 30)
        .withPicture("UI/osr_start.png");
    lotteryListed.connect(*this, [this] { queryRewardInfo(); });
    // The highlight stops on the prize in the lottery that drew it. One opened since, after the wait had run out, marks
    // the prize won and moves no highlight.
    lotteryDrawn.connect(*this, [this](std::optional<int> won, const Asker& drawer) {
        if (drawer.stillOn(*this)) return startRewardResult(won);
        if (won) queryRewardInfo();
    });
}

const Label& openServerRewardLayer::clock() const {
    return *timeLeft;
}

void openServerRewardLayer::queryRewardInfo() {
    listed = true;
    // A list that comes again after a win starts no second highlight.
    highlightTimer.cancel();
    highlightTimer = every(JUMP_SECONDS, [this] { jump(); });
    if (timeLeft->isCounting()) {
        timeLeft->follow(lotteryTimeLeft());
    } else {
        // The clock shows first at its first second; until then it shows what it showed.
        const std::string shown = timeLeft->text();
        timeLeft->restart(lotteryTimeLeft());
        timeLeft->setText(shown);
    }
    if (!timeLeft->isCounting()) endLottery();
    slots->removeAllChildren();
    const auto& rewards = openServerLottery.infos->reward;
    // There are places for twenty; the pool and the marks cover them all.
    for (int position = 1; position <= std::min<int>(SLOTS, static_cast<int>(rewards.size())); ++position) {
        addSlot(rewards[position - 1], position);
    }
}

void openServerRewardLayer::addSlot(const OpenServerReward& reward, int position) {
    const Point place = placeOf(position);
    Button& slot = slots->add<Button>().at(place);
    const ItemConfig* item = reward.isItem() ? g_items.find(reward.id) : nullptr;
    QualityFrame& frame = slot.addFace<QualityFrame>(Face::Normal, reward.isItem() ? reward.quality : 0);
    // An item that the table lacks has no picture of its own; it does not borrow the experience's.
    if (item) {
        frame.addPicture(item->iconPath());
    } else if (!reward.isItem()) {
        frame.addPicture(fmt::format("Equipment/{}.png", lookOf(reward.type).icon));
    }
    if (reward.count > 1) frame.addCount(reward.count, Color::YELLOW);
    // The lottery has two glows, for qualities 3 and 4; a better item shows none.
    if (reward.isItem() && (reward.quality == 3 || reward.quality == 4)) frame.addGlow();
    if (position <= 4) slot.setScale(1.2);
    slot.setOnTap([&slot, reward] {
        if (reward.isItem()) return ItemsInformationLayer::show(reward.id, reward.quality);
        const std::string line = joinWords({commonText(lookOf(reward.type).name), "*", reward.count});
        TipLayer::showMsgListTip({{line}}).placeNear(slot);
    });
    if (reward.isWon()) {
        slot.add<DynamicSprite>("UI/osr_won.png").sized(36, 22).at(20, 20).z(2);
    } else {
        slot.add<DynamicActionSprite>(position <= 4 ? "Effect/1320181" : "Effect/1320180")
            .at(20, 20)
            .z(1)
            .tagged(position);
    }
}

void openServerRewardLayer::startDraw() {
    // Until its list has come the lottery shows no prizes, and draws none from the list of an earlier opening.
    if (!listed || lotteryPool().empty()) return;
    const int price = openServerLottery.infos->cost_gold;
    confirm(
        g_openserverRewardTip, commonText("OPEN_SERVER_REWARD_3", price), [this] { purchase(); }, yesOrNo());
}

void openServerRewardLayer::purchase() {
    if (!canAfford(openServerLottery.infos->cost_gold)) return;
    if (!canDrawLottery()) return;
    running = true;
    waitFor<Packet_s2c_OpenServerReward_Start>({.timeout = LOTTERY_PATIENCE, .look = ProgressHUD::Look::Hidden});
    delay = after(DRAW_DELAY, [this] {
        if (!sendLotteryDraw(Asker(*this))) running = false;
    });
}

void openServerRewardLayer::jump() {
    if (!running) return;
    const std::vector<int> pool = lotteryPool();
    if (pool.empty()) {
        running = false;
        return;
    }
    moveHighlightTo(pool[randomInt(0, static_cast<int>(pool.size()) - 1)]);
}

void openServerRewardLayer::moveHighlightTo(int position) {
    highlightAt = position;
    highlight->setVisible(position <= SLOTS);
    if (position <= SLOTS) highlight->at(placeOf(position)).setScale(position <= 4 ? 1.2 : 1);
}

/// The lottery's time is up: the highlight stops, and the activity's status says so.
void openServerRewardLayer::endLottery() {
    if (const auto status = g_shake_status.find(ACTIVITY_OPENSERVERRWD); status != g_shake_status.end())
        status->second.left_time = 0;
    highlightTimer.cancel();
}

void openServerRewardLayer::startRewardResult(std::optional<int> won) {
    running = false;
    if (!won) return;
    if (*won > SLOTS) return moveHighlightTo(*won);
    queryRewardInfo();
    moveHighlightTo(*won);
}

}  // namespace ink
