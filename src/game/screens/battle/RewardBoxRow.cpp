/*
 * Shows a reward's boxes and takes the player through opening them. A tap asks for the free box
 * first and for a paid one, after a question, later on; neither turns the box over by itself. That
 * happens in reveal(), when rewardBoxOpened names a box of this reward. A box's index in
 * `contents` is also its index in `boxes` and its number in RewardBoxId, so the lists must not be
 * compacted or reordered.
 */
#include "game/screens/battle/RewardBoxRow.h"

#include <utility>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/screens/battle/ResultRows.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/BattleChoices.h"
#include "game/state/Purse.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Window.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

constexpr Size BOX{57, 57};
constexpr double SPACING = 87;
constexpr int FULL_ROW = 4;
constexpr double FULL_ROW_START = 54.5;

}  // namespace

// `boxes` takes its size from the member `contents`, which must therefore stay declared before it.
// An entry with the id 0 keeps an empty handle, so that the indices still match.
RewardBoxRow::RewardBoxRow(std::int64_t rewardId, std::vector<WonItem> items)
    : Node(SIZE), reward(rewardId), contents(std::move(items)), boxes(contents.size()) {
    setAnchor(Anchor::Center);
    addBoxCaption(*this);
    selection = add<DynamicSprite>("UI/ui_4_62.png").scaled(1.27).z(1).visible(false);

    // A reward has at most four boxes, and these fit side by side: up to three are centred, a full row of four
    // starts at the left like a row that scrolls.
    const auto count = std::ranges::count_if(contents, [](const WonItem& item) { return item.id != 0; });
    // Three boxes stand at 113, 200 and 287; four at 54.5, 141.5, 228.5 and 315.5.
    double x = count < FULL_ROW ? (SIZE.width - SPACING * static_cast<double>(count - 1)) / 2 : FULL_ROW_START;
    for (int box = 0; box < std::ssize(contents); ++box) {
        if (contents[box].id != 0) addBox(box, {std::exchange(x, x + SPACING), 50});
    }
    rewardBoxOpened.connect(*this, [this](RewardBoxId opened) {
        if (opened.reward == reward) reveal(opened.box);
    });
}

void RewardBoxRow::guardExit(Node& leaveButton) {
    exit = leaveButton;
    // The boxes are this row's Button children, so finding none means that there is nothing to
    // wait for.
    exit->setVisible(openBoxCount(reward) > 0 || !findChild<Button>());
}

void RewardBoxRow::addBox(int box, Point place) {
    boxes[box] = add<PictureButton>(ButtonArt{"UI/ui_4_35.png"}, BOX, [this, box] { tapBox(box); }).at(place);
    // A box opened earlier is shown open at once and never gets the closed picture.
    if (isBoxOpened({reward, box})) return reveal(box);
    boxes[box]->middle().add<DynamicSprite>("UI/072.png");
}

void RewardBoxRow::tapBox(int box) {
    if (isBoxOpened({reward, box})) return ItemsInformationLayer::show(contents[box].id, contents[box].quality);

    selection->at(boxes[box]->position()).setVisible(true);
    if (openBoxCount(reward) == 0) return openFreeBox({reward, box});

    const std::string question = joinWords({commonText("common.alert.askCost"), goldAmount(nextBoxPrice(reward)),
                                            commonText("battle.label.openBoxCostTip")});
    confirm(
        *this, g_openBoxTip, question, [this, box] { payAndOpen(box); }, yesOrAskAgain(g_openBoxTip));
}

void RewardBoxRow::payAndOpen(int box) {
    // The price is read afresh, as another box may have been opened since the question was asked.
    // The wait begins only if the request went out; otherwise no answer would end it.
    if (!canAfford(nextBoxPrice(reward)) || !requestPaidBox({reward, box}, Asker(*this))) return;
    waitFor<Packet_S2C_ForceApplyRewardResult>();
}

void RewardBoxRow::reveal(int box) {
    Node& middle = boxes.at(box)->middle();
    // There is no closed picture to remove when addBox calls this for a box that is already open.
    if (auto* closedBox = middle.findChild<DynamicSprite>()) closedBox->removeFromParent();
    // The item's icon and marks take the closed box's place, in the box's own frame.
    middle.add<WonItemIcon>(contents[box], WonItemIcon::Framing::Bare);
    playEffectOnce(middle, "Effect/1320009", 0.1);
    if (exit) exit->setVisible(true);
}

}  // namespace ink
