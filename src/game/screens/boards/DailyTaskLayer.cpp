#include "game/screens/boards/DailyTaskLayer.h"

#include <utility>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/dailyTasks.h"
#include "game/formulas/taskBoards.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/boards/DailyScoreBar.h"
#include "game/screens/boards/DailyTaskCard.h"
#include "game/screens/map/NpcScreens.h"
#include "game/state/BoardChoices.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TaskBoards.h"
#include "game/tables/xml_dailytask.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

/// The giver does nothing while the activeness window is open: the board would stand in the window's place.
const NpcScreen opensDailyTasks{NpcFunction::DailyTasks, [](const NpcTalk&) {
                                    if (!isLayerExit<ActivenessLayer>()) DailyTaskLayer::show();
                                }};

using enum DailyRefresh;

constexpr int BUYING_VIP_LEVEL = 6;
constexpr double RESET_TIMEOUT = 5;

constexpr Size BUTTON{68.5, 27.5};
constexpr double ROLL_CAPTION_SIZE = 10;
constexpr double RESET_BUTTON_SCALE = 0.7;
constexpr double MIDDLE = BaseDialog::FRAME.width / 2;

std::string nameOf(DailyRefresh kind) {
    if (kind == Visit) return commonText("dailytask.label.zoufang");
    return commonText(kind == Encounter ? "dailytask.label.ouyu" : "dailytask.label.xiehou");
}

bool hasTokensFor(DailyRefresh kind) {
    return getCurrentItemCount(DAILY_REFRESH_TOKEN) >= dailyRefreshPrice(kind).tokens;
}

/// Tells the player why a task cannot be rolled that way.
bool refusesRoll(DailyRefresh kind) {
    if (dailyTaskData.left <= 0) {
        showTip("dailytask.label.over");
        return true;
    }
    if (kind == Visit) return !canAffordMoney(dailyRefreshMoney(g_leadHero.level));
    return !hasTokensFor(kind) && !canAfford(dailyRefreshPrice(kind).gold);
}

/// The task on offer came from another roll than a visit, or, for an encounter, from a meeting.
bool wouldDiscardBetterTask(DailyRefresh kind) {
    if (dailyTaskData.status != DailyStatus::Offered) return false;
    return kind == Visit ? dailyTaskData.refresh_type != Visit : dailyTaskData.refresh_type == Meeting;
}

std::unique_ptr<Label> discardQuestion(DailyRefresh kind) {
    return createMulColorLabel({{joinWords({commonText("dailytask.label.already"), nameOf(dailyTaskData.refresh_type),
                                            commonText("dailytask.label.continue"), nameOf(kind), "?"}),
                                 Color::WHITE}},
                               DEFAULT_FONT_SIZE);
}

void roll(DailyRefresh kind, Asker board) {
    if (!dailyTaskRolls.begin(std::move(board))) return;
    // A new task shows after an effect, which holds the indicator until the card is drawn.
    sendAndWait<Packet_s2c_DailyTask_Create>(Packet_c2s_DailyTask_Create{kind}, {.look = ProgressHUD::Look::Hidden});
}

constexpr double EFFECT_FRAME = 0.1;

/// The effects' frames are read again from the cache when next played; the package's copies stay.
void forgetEffects() {
    for (const std::string_view effect : {"Effect/1320066", "Effect/bx"}) {
        if (isInCache(fmt::format("{}.plist", effect))) assets().forget(effect);
    }
}

}  // namespace

const ListedScreen<DailyTaskLayer> listed;

/// Resetting the boxes closes the board; it opens again on the answer to the player's own request, unless the player
/// has gone on meanwhile: to another scene, or to the activeness window, in whose place the board would stand. A board
/// that the player has opened again from its giver stays, and shows the emptied boxes itself.
const int reopens =
    (dailyTaskResetDone.connect(Owner::forever(),
                                [](const Asker& asker) {
                                    if (asker.stillOn(runningScene()) && !isLayerExit<ActivenessLayer>() &&
                                        !isLayerExit<DailyTaskLayer>())
                                        openScreen<DailyTaskLayer>();
                                }),
     0);
/// The activeness window, which leads to the board, lets the board's effects go as the board's close does.
const int letsEffectsGo = (ActivenessLayer::closed.connect(Owner::forever(), forgetEffects), 0);

void DailyTaskLayer::show() {
    if (dailyTaskData.result != DailyResult::RET_DAILY_ERR && !isLayerExit<DailyTaskLayer>())
        openScreen<DailyTaskLayer>();
}

DailyTaskLayer::DailyTaskLayer() : BaseDialog("UI/257.png") {
    setTag(DAILY_TASK_LAY_TAG);
    // The board closes with the smaller button of the panels, hung from the large frame's corner.
    setCloseButtonArt(CloseButton::PANEL);
    closeButton().at(FRAME.width, FRAME.height - 3);
    panel().add<DynamicScale9Sprite>("UI/ui_13_354.png", Size{446, 186}).anchored(Anchor::Bottom).at(MIDDLE, 96);
    card = panel().add<DailyTaskCard>().at(116, 142);

    refreshColumn = panel().add<Node>().at(65, 306);
    addRefreshButton(Visit, "UI/ui_7_65", [this] { visit(); });
    addRefreshButton(Encounter, "UI/ui_7_104", [this] { encounter(); });
    if (g_leadHero.vip_level >= DAILY_MEETING_VIP_LEVEL)
        addRefreshButton(Meeting, "UI/ui_7_105", [this] { meeting(); });

    addTaskButtons();
    addScorePanel();
    shownPoint = dailyTaskData.point;
    refreshButton();
    refreshBuyTime();
    taskBoardsChanged.connect(*this, [this] { refresh(); });
    // A roll answered after the player gave up the wait and opened the board again shows its task there without the
    // effect: that board rolled nothing.
    // The boxes that a hand-in asked from a board closed since has scored stand open here at once.
    dailyTaskHandedIn.connect(*this, [this](const Asker& board) {
        if (!board.stillOn(*this)) shownPoint = dailyTaskData.point;
    });
    dailyTaskRolled.connect(*this, [this](const Asker& board) {
        if (board.stillOn(*this)) return playCreateAnimate();
        card->refresh();
        refreshButton();
        refreshBuyTime();
    });
}

void DailyTaskLayer::addRefreshButton(DailyRefresh kind, std::string_view art, Button::Callback onTap) {
    const double y = -52.0 * static_cast<int>(kind);
    refreshColumn->add<TextButton>(buttonPair(art), nameOf(kind), std::move(onTap), BUTTON)
        .at(0, y)
        .captioned(nameOf(kind), ROLL_CAPTION_SIZE, TEXT_PLAIN);

    const DailyRefreshPrice price = dailyRefreshPrice(kind);
    Node& cost = refreshColumn->add<Node>();
    if (kind == Visit) {
        cost.add<IconLabel>("UI/ui_4_1.png", formatWhole(dailyRefreshMoney(g_leadHero.level)), 9);
    } else {
        cost.add<IconLabel>("UI/ui_4_2.png", formatWhole(price.gold), 9);
        cost.add<Label>("/", 9, Color::GREEN);
        cost.add<Label>(joinWords({commonText("dailytask.label.luguan"), std::to_string(price.tokens)}), 9);
    }
    arrangeInRow(cost, {0, y - 23}, 2);
}

void DailyTaskLayer::addTaskButtons() {
    const auto giveUp = [this] {
        confirm(commonText("dailytask.label.giveup"), [board = Asker(*this)] {
            if (dailyTaskGiveUps.begin(board)) sendAndWait<Packet_s2c_DailyTask_Cancel>(Packet_c2s_DailyTask_Cancel{});
        });
    };
    constexpr double X = 357;
    acceptButton = addTaskButton("UI/259.png", X, [this] {
        if (dailyTaskAcceptances.begin(Asker(*this)))
            sendAndWait<Packet_s2c_DailyTask_Accept>(Packet_c2s_DailyTask_Accept{});
    });
    claimButton = addTaskButton("UI/029.png", X, [this] { handIn(DailySubmit::Claim); });
    giveUpButton = addTaskButton("UI/308.png", X - 45, giveUp);
    quickButton = addTaskButton("UI/364.png", X + 45, [this] { quickFinish(); });

    leftLabel = panel().add<Label>("", 10, Color::GREEN).anchored(Anchor::Left).at(118, 119).fitted(98);
    if (g_leadHero.vip_level < BUYING_VIP_LEVEL) return;
    panel().add<PictureButton>(buttonPair("UI/ui_7_3"), Size{20, 20}, [this] { buyTask(); }).at(228, 119);
}

Button& DailyTaskLayer::addTaskButton(const std::string& caption, double x, Button::Callback onTap) {
    return panel()
        .add<PictureButton>(buttonPair("UI/ui_7_10"), BUTTON, std::move(onTap))
        .at(x, 119)
        .withPicture(caption);
}

void DailyTaskLayer::addScorePanel() {
    panel().add<DynamicScale9Sprite>("UI/ui_13_353.png", Size{446, 76}).anchored(Anchor::Bottom).at(MIDDLE, 15);
    scoreLabel = panel().add<Label>("", 11, TEXT_PLAIN).anchored(Anchor::Left).at(32, 77);
    scoreBar = panel().add<DailyScoreBar>().at(32, 18);
    if (getCurrentItemCount(DAILY_RESET_BOOK) == 0) return;
    // A roll button at 0.7 of its size, its caption in the same pale ink.
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_9"), commonText("tower.label.reset"), [this] { resetBoxes(); }, BUTTON)
        .at(422, 77)
        .scaled(RESET_BUTTON_SCALE)
        .captioned(commonText("tower.label.reset"), ROLL_CAPTION_SIZE, TEXT_PLAIN);
}

void DailyTaskLayer::refreshButton() {
    const DailyStatus status = dailyTaskData.status;
    refreshColumn->setVisible(status == DailyStatus::Offered || status == DailyStatus::HandedIn);
    acceptButton->setVisible(status == DailyStatus::Offered);
    giveUpButton->setVisible(status == DailyStatus::Accepted);
    quickButton->setVisible(status == DailyStatus::Accepted);
    claimButton->setVisible(status == DailyStatus::TargetReached);
    card->setStamped(status == DailyStatus::HandedIn);
}

void DailyTaskLayer::refreshBuyTime() {
    leftLabel->setText(commonText("dailytask.label.todayleft", dailyTaskData.left));
    scoreLabel->setText(
        joinWords({commonText("dailytask.label.currentScore"), std::to_string(dailyTaskData.day_score)}));
}

void DailyTaskLayer::refreshScore() {
    refreshBuyTime();
    scoreBar->refresh();
}

void DailyTaskLayer::playCreateAnimate() {
    // An effect whose files have not arrived takes no time, here and on the score's boxes.
    Node& giver = card->clearGiver();
    const auto drawCard = [this, held = ProgressHUD::holdPastReply()] {
        card->refresh();
        refreshButton();
        refreshBuyTime();
        held.release();
    };
    playEffectOnce(giver, "Effect/1320066", EFFECT_FRAME, drawCard, WhenAbsent::Skipped).at(giver.size().center()).z(1);
}

void DailyTaskLayer::refresh() {
    refreshButton();
    const int oldPoint = std::exchange(shownPoint, dailyTaskData.point);
    const int newBoxes =
        std::clamp(dailyTaskData.point, 0, DAILY_SCORE_BOXES) - std::clamp(oldPoint, 0, DAILY_SCORE_BOXES);
    if (newBoxes <= 0) return refreshScore();
    const auto scored = [this] { refreshScore(); };
    for (int box = 0; box < newBoxes; ++box) {
        playEffectOnce(panel(), "Effect/bx", EFFECT_FRAME, scored, WhenAbsent::Skipped)
            .at(panel().size().center())
            .z(1);
    }
}

void DailyTaskLayer::close() {
    BaseDialog::close();
    forgetEffects();
}

void DailyTaskLayer::visit() {
    if (refusesRoll(Visit)) return;
    if (!wouldDiscardBetterTask(Visit)) return roll(Visit, Asker(*this));
    // Asked first, the cheapest roll goes out with nothing to hold the board.
    confirm(discardQuestion(Visit), [this] {
        if (dailyTaskRolls.begin(Asker(*this))) send(Packet_c2s_DailyTask_Create{Visit});
    });
}

void DailyTaskLayer::encounter() {
    if (refusesRoll(Encounter)) return;
    if (!wouldDiscardBetterTask(Encounter)) return payForRoll(Encounter);
    confirm(discardQuestion(Encounter), [this] { payForRoll(Encounter); });
}

void DailyTaskLayer::meeting() {
    if (!refusesRoll(Meeting)) payForRoll(Meeting);
}

void DailyTaskLayer::payForRoll(DailyRefresh kind) {
    if (hasTokensFor(kind)) return roll(kind, Asker(*this));
    confirmPrice(*this, kind == Encounter ? g_dailyTaskOuyuIdentify : g_dailyTaskXiehouIdentify,
                 goldQuestion(dailyRefreshPrice(kind).gold,
                              {{commonText("dailytask.label.do"), Color::WHITE}, {nameOf(kind) + "?", Color::YELLOW}}),
                 [this, kind] { roll(kind, Asker(*this)); });
}

void DailyTaskLayer::quickFinish() {
    const double price = dailyQuickFinishPrice();
    confirmPrice(*this, g_quickOverIdentify, coloredText("task.label.askCost", Color::WHITE, {goldPrice(price)}),
                 [this, price] {
                     if (canAfford(price)) handIn(DailySubmit::QuickFinish);
                 });
}

void DailyTaskLayer::handIn(DailySubmit how) {
    if (!dailyTaskHandIns.begin(Asker(*this))) return;
    sendAndWait<Packet_s2c_DailyTask_Submit>(Packet_c2s_DailyTask_Submit{how});
}

void DailyTaskLayer::buyTask() {
    const auto buy = [this] {
        dailyTaskPurchases.queue(Asker(*this));
        send(Packet_c2s_DailyTask_BuyTimes{});
    };
    if (getCurrentItemCount(DAILY_TASK_ORDER) > 0) return buy();
    confirmPrice(*this, g_addDailyTaskItemIdentify,
                 goldQuestion(g_dailyTaskConfig->buy_price,
                              {{joinWords({commonText("dailytask.label.buyTask"), "?"}), Color::WHITE}}),
                 buy);
}

void DailyTaskLayer::resetBoxes() {
    if (dailyTaskData.point != DAILY_SCORE_BOXES) return showTip("DAILY_TASK_32");
    if (!dailyTaskReset.begin(Asker(runningScene()), RESET_TIMEOUT)) return;
    // It opens again on the answer, so its effects keep their frames. Only a reset that was made ends the wait: a
    // refused one leaves the indicator to its time-out.
    BaseDialog::close();
    waitUntil<Packet_s2c_DailyTask_Reset>([] { return dailyTaskData.point == 0; }, {.timeout = RESET_TIMEOUT});
    send(Packet_c2s_DailyTask_Reset{});
}

}  // namespace ink
