/*
 * Draws the gang city's task board and turns taps on it into requests. The constructor builds the
 * fixed parts once, while refreshTask throws the slots away and rebuilds them from the shared
 * record; it runs again when taskBoardsChanged fires or a new board packet arrives. Slots count
 * from 1 by their place on the board, whereas requests carry the task's own index. Accepting,
 * handing in, giving up and finishing quickly each note the request locally before the packet goes
 * out.
 */
#include "game/screens/boards/CityTaskLayer.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/cityTasks.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_s2c_citytask.h"
#include "game/screens/map/NpcScreens.h"
#include "game/state/BoardChoices.h"
#include "game/state/BoardTexts.h"
#include "game/state/CityTaskStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TaskBoards.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

// A gangCityID of 0 or less opens nothing, and no message is given here.
void openCityTasks(const NpcTalk&) {
    if (g_leadHero.gangCityID > 0) CityTaskLayer::show();
}
const NpcScreen opensCityTasks{NpcFunction::CityTasks, openCityTasks};

constexpr Size WINDOW{382, 261.5};
constexpr double MIDDLE = WINDOW.width / 2;
constexpr Size SLOT{66, 88.5};
constexpr double SLOT_PITCH = 116;
constexpr double SLOT_Y = 122;
constexpr double ACTION_Y = 63;
constexpr Color CYAN{0, 255, 255};
/// The board's buttons with captions, as the daily board makes them; those of a running task are smaller.
constexpr Size MENU_ITEM{68.5, 27.5};
constexpr double MENU_CAPTION = 10;
constexpr double PAIRED_SCALE = 0.8;

// Slot 2 stands in the middle: slots 1, 2 and 3 come out at x 75, 191 and 307.
double slotX(int slot) {
    return MIDDLE + (slot - 2) * SLOT_PITCH;
}

/// The first five lie centred in a row, and the others above them from the left.
void addStars(Node& picture, int stars) {
    constexpr int PER_ROW = 5;
    constexpr int MOST = 8;
    constexpr double PITCH = 11;
    // Only the first row sets the left edge. Three stars start at -11 and end at 11; seven start
    // at -22, and the last two go to -22 and -11 in the row 10 higher.
    const double left = -(std::min(stars, PER_ROW) - 1) * PITCH / 2;
    // Stars past the eighth are not drawn, and a count of 0 or less draws none.
    for (int star = 0; star < std::min(stars, MOST); ++star) {
        const int row = star / PER_ROW;
        picture.add<DynamicSprite>("UI/ui_4_86_1.png").at(left + star % PER_ROW * PITCH, -17 + row * 10);
    }
}

void addTaskPicture(Node& picture, const CityTask& task) {
    // A type outside this range gets its stars but no picture or caption, so no file name is built
    // from its number.
    if (task.type >= CityTaskType::Strengthen && task.type <= CityTaskType::Supply) {
        const int type = static_cast<int>(task.type);
        picture.add<DynamicSprite>(fmt::format("UI/378_{}.png", type)).at(0, 19);
        picture.add<DynamicSprite>("UI/272.png").at(0, -33);
        picture.add<DynamicSprite>(fmt::format("UI/271_{}.png", type)).at(0, -33);
    }
    // The degree counts from 0, so the lowest one still shows one star.
    addStars(picture, task.degree + 1);
}

std::vector<TextRun> priceQuestion(double gold, std::string_view purposeKey) {
    return goldQuestion(gold, {{commonText(purposeKey), Color::WHITE}});
}

/// A hand-in or a redraw that is granted asks for the board again, and the indicator waits for that too. A refused
/// hand-in ends it at once; a refused redraw leaves it to its time-out.
template <typename Reply, typename Request>
void sendAndWaitForBoard(const Request& request) {
    waitUntil<Reply, Packet_S2C_CityTask_Info>([] { return !cityTaskRefresh.isWaiting(); });
    send(request);
}

void redrawAndWaitForBoard() {
    waitUntil<Packet_S2C_CityTask_Info>([] { return !cityTaskRefresh.isWaiting(); });
    send(Packet_C2S_CityTask_Reset{});
}

}  // namespace

const ListedScreen<CityTaskLayer> listed;

void CityTaskLayer::show() {
    if (!isLayerExit<CityTaskLayer>()) openScreen<CityTaskLayer>();
}

// Opens on the slot of the accepted task, or on slot 1 if none is accepted.
CityTaskLayer::CityTaskLayer()
    : Dialog(WINDOW, "UI/ui_13_191.png"),
      maxCount(cityTaskDayLimit()),
      currentTaskIndex(findCityTaskSlot(CityTaskStatus::Accepted).value_or(1)) {
    setTag(CITY_TASK_Layer_TAG);
    setTitlePicture("UI/270.png");
    auto& tab = panel().add<TabButton>(
        commonText("cityTask.label.task"), [this] { refreshTask(); }, Size{68, 21});
    tab.anchored(Anchor::BottomLeft).at(16, 214).setSelected(true);
    panel().add<DynamicScale9Sprite>("UI/ui_13_192.png", Size{362, 204}).anchored(Anchor::Bottom).at(MIDDLE, 10);

    addHeading();
    // The slots have a node of their own, so that refreshTask can clear them without touching the
    // heading or the detail lines.
    slotRow = panel().add<Node>();
    // Shares its height with the slots' action buttons, which addSlot leaves out once no hand-in
    // remains.
    dayOverLabel = panel().add<Label>(commonText("cityTask.label.taskOver"), 12, Color::YELLOW).at(MIDDLE, ACTION_Y);
    instruction = addDetailLine("cityTask.label.taskTip", 39);
    reward = addDetailLine("cityTask.label.taskReward", 23);
    // Has to follow the lines above, since it writes to the slot row and to all the labels they
    // create.
    refreshTask();
    taskBoardsChanged.connect(*this, [this] { refreshTask(); });
    // A new day's list starts at its first task.
    s2c_dispatch_all.listen<Packet_S2C_CityTask_Info>(*this, [this](const auto&) {
        // Comes before the refresh, which selects currentTaskIndex again and would otherwise bring
        // back the old slot.
        select(1);
        refreshTask();
    });
}

void CityTaskLayer::addHeading() {
    panel()
        .add<Label>(commonText("CITY_TASK_12_1", maxCount), 11, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(20, 201)
        .fitted(220);
    panel()
        .add<Label>(commonText("CITY_TASK_12_2"), 9, TEXT_DESCRIPTION)
        .anchored(Anchor::Left)
        .at(20, 182)
        .boxed({280, 22}, Align::Left);
    // Stays empty until refreshTask writes the count into it.
    leftLabel = panel().add<Label>("", 10, CYAN).anchored(Anchor::Right).at(340, 202).fitted(94);
    panel().add<PictureButton>(buttonPair("UI/ui_7_3"), Size{18, 18}, [this] { buyHandIn(); }).at(354, 202);
    panel()
        .add<TextButton>(
            buttonPair("UI/ui_7_65"), commonText("cityTask.label.refresh"), [this] { redraw(); }, MENU_ITEM)
        .at(328, 178)
        .captioned(commonText("cityTask.label.refresh"), MENU_CAPTION, TEXT_PLAIN);
}

// Returns the value's label for select to fill. The caption is held to 52 from x 20, so it ends by
// 72, just short of the value at 74.
Label& CityTaskLayer::addDetailLine(std::string_view key, double y) {
    panel().add<Label>(commonText(key), 10, TEXT_PLAIN).anchored(Anchor::Left).at(20, y).fitted(52);
    return panel().add<Label>("", 10, Color::GREEN).anchored(Anchor::Left).at(74, y).fitted(290);
}

void CityTaskLayer::refreshTask() {
    leftLabel->setText(joinWords({commonText("CITY_TASK_30"), std::to_string(tasksLeft())}));
    dayOverLabel->setVisible(tasksLeft() == 0);
    // This takes the action buttons away too, as they are children of the same row.
    slotRow->removeAllChildren();
    for (int slot = 1; slot <= SLOTS; ++slot) addSlot(slot);
    // Must come after the loop: select goes through slotButtons, which addSlot has just refilled,
    // and the new buttons don't carry the old mark.
    select(currentTaskIndex);
}

std::int64_t CityTaskLayer::tasksLeft() const {
    // A limit of 10 with 2 bought and 5 handed in leaves 7. The limit is widened first, so the sum
    // is not worked out in int.
    return std::int64_t{maxCount} + cityTaskInfo.buy_count - cityTaskInfo.commit_count;
}

// Changes only what is shown and sends nothing. The slot is remembered so that the next rebuild
// marks it again; a slot without a task empties both detail lines.
void CityTaskLayer::select(int slot) {
    currentTaskIndex = slot;
    for (int each = 1; each <= SLOTS; ++each) slotButtons[each - 1]->setSelected(each == slot);
    const CityTask* task = cityTaskAt(slot);
    instruction->setText(task ? cityTaskInstruction(*task) : "");
    reward->setText(task ? cityTaskRewardLine(*task) : "");
}

void CityTaskLayer::addSlot(int slot) {
    auto& button = slotRow->add<PictureButton>(buttonPair("UI/ui_13_365"), SLOT, [this, slot] { select(slot); });
    slotButtons[slot - 1] = button.at(slotX(slot), SLOT_Y);

    const CityTask* task = cityTaskAt(slot);
    // An empty slot keeps its frame and can still be tapped, which clears the detail lines.
    if (!task) return;
    addTaskPicture(button.middle(), *task);
    // With no hand-in left even an accepted or completed task shows neither its status mark nor
    // its buttons.
    if (tasksLeft() > 0) addActions(slot, *task, button.middle());
}

// The mark goes on the slot's picture but the buttons on slotRow, beside the slot's own button
// rather than inside it.
void CityTaskLayer::addActions(int slot, const CityTask& task, Node& picture) {
    constexpr double ALONE = 1;
    constexpr double PAIRED = PAIRED_SCALE;
    const auto addMark = [&](const std::string& path) { picture.add<DynamicSprite>(path).at(28, 38); };
    const auto addButton = [&](std::string_view key, double offset, double scale, Button::Callback onTap) {
        const std::string caption = commonText(key);
        // Paired buttons are 54.8 wide with centres 58 apart, which leaves a gap of 3.2; at full
        // width, 68.5, they would overlap.
        slotRow->add<TextButton>(caption, std::move(onTap), MENU_ITEM * scale)
            .at(slotX(slot) + offset, ACTION_Y)
            .captioned(caption, MENU_CAPTION * scale, TEXT_PLAIN);
    };

    // Copied because the callbacks run on a later tap, and should not hold on to the task's
    // reference until then.
    const std::int8_t index = task.index;
    switch (task.status) {
        case CityTaskStatus::Open:
            addMark("UI/ui_4_145_1.png");
            return addButton("cityTask.label.accept", 0, ALONE, [this, slot, index] { accept(slot, index); });
        case CityTaskStatus::Accepted:
            addMark("UI/ui_4_145_3.png");
            addButton("cityTask.label.quickOver", -29, PAIRED, [this, index] { quickFinish(index); });
            return addButton("cityTask.label.giveup", 29, PAIRED, [this, slot, index] { giveUp(slot, index); });
        case CityTaskStatus::Complete:
            addMark("UI/ui_4_145_2.png");
            return addButton("cityTask.label.complete", 0, ALONE, [this, slot, index] { handIn(slot, index); });
        // A closed task keeps its picture and stars, without mark or button.
        case CityTaskStatus::Closed: return;
    }
}

void CityTaskLayer::accept(int slot, std::int8_t index) {
    select(slot);
    // If begin declines, the tap has only selected the slot and no request goes out.
    if (cityTaskAcceptance.begin({slot, Asker(*this)}))
        sendAndWait<Packet_S2C_CityTask_Accept>(Packet_C2S_CityTask_Accept{index});
}

void CityTaskLayer::handIn(int slot, std::int8_t index) {
    select(slot);
    // Queued before sending, so that the entry is in place when the answer arrives.
    cityTaskHandIns.queue(Asker(*this));
    sendAndWaitForBoard<Packet_S2C_CityTask_Commit>(Packet_C2S_CityTask_Commit{index});
}

void CityTaskLayer::giveUp(int slot, std::int8_t index) {
    select(slot);
    // The slot is already selected if the player declines, but nothing is queued or sent. The
    // callback holds the index alone and needs nothing of the board.
    confirm(commonText("dailytask.label.giveup"), [index] {
        cityTaskGiveUps.queue(true);
        sendAndWait<Packet_S2C_CityTask_Cancel>(Packet_C2S_CityTask_Cancel{index});
    });
}

void CityTaskLayer::quickFinish(std::int8_t index) {
    // The question closes on its own text rather than on the button's caption, which reads on in neither edition.
    confirmPrice(*this, g_citytasQuick, priceQuestion(cityTaskQuickPrice(), "cityTask.label.askQuickOver"),
                 [index, board = Asker(*this)] {
                     // Runs only once the question is accepted, so a declined one leaves no entry
                     // in the queue.
                     cityTaskQuickFinishes.queue(board);
                     sendAndWaitForBoard<Packet_S2C_CityTask_Accelerate>(Packet_C2S_CityTask_Accelerate{index});
                 });
}

void CityTaskLayer::redraw() {
    // The day's count is tested before the purse, so a player with neither hand-ins nor gold is
    // told about the hand-ins.
    if (tasksLeft() <= 0) return showTip("cityTask.label.taskOver");
    // Measured against the redraw's own price, which the shipped table sets at the 10 gold that the check has always
    // asked for: a dearer table must not let a player short of it on to the question.
    const double price = cityTaskRedrawPrice();
    if (!canAfford(price, "gang.label.goldNotEnough")) return;

    confirmPrice(*this, g_citytaskReset, priceQuestion(price, "cityTask.label.resetTask"), redrawAndWaitForBoard);
}

void CityTaskLayer::buyHandIn() {
    // The price follows the number already bought. It is worked out once, so the purse check and
    // the question use the same sum.
    const double price = cityTaskBuyPrice(cityTaskInfo.buy_count);
    if (!canAfford(price)) return;

    confirmPrice(
        *this, g_citytaskBuy, {{commonText("CITY_TASK_29", price), Color::YELLOW}},
        [] { sendAndWait<Packet_S2C_CityTask_BuyCount>(Packet_C2S_CityTask_BuyCount{.count = 1}); }, "common.label.ok",
        "common.label.cancel");
}

}  // namespace ink
