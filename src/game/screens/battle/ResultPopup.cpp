/*
 * Builds the frame that the popups after a fight share, and lets them fill it piece by piece. The
 * constructor makes the panel and its wells first, because every later piece is placed by the
 * panel's size. Each button added goes through one layout step that spreads the whole row anew. A
 * popup ends in one of two ways: close() removes it and calls onClosed, while the replay button
 * removes it and leaves onClosed uncalled.
 */
#include "game/screens/battle/ResultPopup.h"

#include <utility>

#include "game/formulas/battle.h"
#include "game/screens/battle/ResultRows.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr double WIDTH = 428;
constexpr Size WELL{408, 86}, LOSS_FRAME{348.5, 221.5}, BUTTON{78, 24};
constexpr double WELLS_START = 38, WELL_GAP = 4;
/// Above the wells: the money, the separator and the title.
constexpr double HEADER = 70;
/// The colour of the money's drawn caption, which a written caption beside it takes.
constexpr Color CAPTION_COLOR{255, 236, 179};

}  // namespace

ResultPopup::ResultPopup(Frame frame, const std::string& titlePicture) {
    dimBackground();
    buildFrame(frame);
    panel->add<DynamicSprite>(titlePicture).at(panel->width() / 2, panel->height() - 23);
}

// Sets the handles that the other methods rely on. Frame::Small and Frame::Loss leave lowerWell
// empty, so code that serves every frame has to test it first, as onTouchBegan does.
void ResultPopup::buildFrame(Frame frame) {
    const auto addPanel = [this](const char* picture, Size area, const char* separator) {
        panel = add<DynamicScale9Sprite>(picture, area).at(SCREEN_CENTER);
        panel->add<DynamicSprite>(separator).sized(area.width - 40, 2).at(area.width / 2, area.height - 44);
    };
    const auto addWell = [this](const char* picture, Size area, double y) -> Node& {
        return panel->add<DynamicScale9Sprite>(picture, area).anchored(Anchor::Bottom).at(panel->width() / 2, y);
    };
    switch (frame) {
        case Frame::Small:
            addPanel("UI/ui_13_8.png", {WIDTH, WELLS_START + WELL.height + HEADER}, "UI/ui_13_10.png");
            upperWell = addWell("UI/ui_13_9.png", WELL, WELLS_START);
            break;
        case Frame::WithItems:
            // The height adds up from the bottom: 38 + 2 * 86 + 4 + 70 = 284. The upper well then
            // spans 128 to 214, which leaves the 70 units of HEADER free above it.
            addPanel("UI/ui_13_116.png", {WIDTH, WELLS_START + 2 * WELL.height + WELL_GAP + HEADER}, "UI/ui_13_10.png");
            // The frame with an item panel sits lower than the others.
            panel->setY(SCREEN_CENTER.y - 15);
            lowerWell = addWell("UI/ui_13_117.png", WELL, WELLS_START);
            upperWell = addWell("UI/ui_13_117.png", WELL, WELLS_START + WELL.height + WELL_GAP);
            break;
        case Frame::Loss:
            addPanel("UI/ui_13_110.png", LOSS_FRAME, "UI/ui_13_113.png");
            // The well ends at 38 + 132 = 170, just under the separator at 221.5 - 44 = 177.5.
            // There is no room for a money row in this frame.
            upperWell = addWell("UI/ui_13_111.png", {LOSS_FRAME.width - 20, 132}, WELLS_START);
            break;
    }
}

void ResultPopup::close() {
    // A second call, such as a touch that follows the cross, ends here, so onClosed runs once.
    if (isRemoved()) return;
    removeFromParent();
    if (onClosed) onClosed();
}

// The panel's present position is taken as the goal, so whatever moves the panel has to come
// before this call. It starts one screen height above that place.
void ResultPopup::slideIn(double seconds, std::function<void()> onArrival) {
    const Point place = panel->position();
    panel->setY(place.y + SCREEN.height);
    panel->run(ease(Ease::SineInOut, moveTo(seconds, place)));
    after(seconds, [this, onArrival = std::move(onArrival)] {
        // The tips of what the fight paid stand above the popup that tells of it, clear of its rows.
        InkTipLayer::sharedTip().keepClearOf(*panel, InkTipLayer::Side::Above);
        if (onArrival) onArrival();
    });
}

void ResultPopup::addCross() {
    panel->add<CloseButton>([this] { close(); }, CloseButton::PANEL)
        .anchored(Anchor::TopRight)
        .at(panel->width() - 2, panel->height() - 2);
}

void ResultPopup::addGrade(int estimate) {
    panel->add<DynamicActionSprite>(estimateFight(estimate), AnimationOptions{.delay = 0.1, .forever = false})
        .at(panel->width() - 68, panel->height() - 34);
}

// The row lies 57 below the top edge, between the separator at 44 and the well that begins at 70
// in the frames measured with HEADER.
void ResultPopup::addMoney(int money) {
    auto& row = panel->add().at(20, panel->height() - 57);
    row.add<DynamicSprite>("UI/ui_4_17.png").sized(14, 14).at(7, 0);
    row.add<DynamicSprite>("UI/024.png").at(38, 0);
    row.add<DynamicSprite>("UI/026.png").at(66, 0);
    row.add<GainNumber>(money).at(72, 0);
}

void ResultPopup::addAntecedent(int antecedent) {
    if (antecedent <= 0) return;
    // Beside the money, clear of the grade's seal at the right.
    auto& row = panel->add().at(panel->width() / 2 - 24, panel->height() - 57);
    row.add<DynamicSprite>(currencyPicture(ITEM_ANTECEDENT)).sized(14, 14).at(7, 0);
    const auto& name =
        row.add<Label>(commonText("common.label.antecedent"), 10, CAPTION_COLOR).anchored(Anchor::Left).at(18, 0);
    // The caption's width depends on its text, so the plus sign is placed after measuring it: a
    // caption 30 wide puts the sign at 56 and the number at 62.
    const double plus = 18 + name.width() + 8;
    row.add<DynamicSprite>("UI/026.png").at(plus, 0);
    row.add<GainNumber>(antecedent).at(plus + 6, 0);
}

Button& ResultPopup::addMainButton(std::string_view key) {
    return placeButton(panel->add<TextButton>(
        buttonPair("UI/ui_7_19"), commonText(key), [this] { close(); }, BUTTON));
}

Button& ResultPopup::addButton(std::string_view key, std::function<void()> onTap) {
    return placeButton(panel->add<TextButton>(buttonPair("UI/ui_7_44"), commonText(key), std::move(onTap), BUTTON));
}

void ResultPopup::skipPlace() {
    // The hidden button still counts in `buttons`, so its neighbours keep the places they would
    // have beside a visible one.
    placeButton(panel->add<Button>().visible(false));
}

void ResultPopup::addReplayButton(std::function<void()> replay) {
    addButton("battle.label.replayReport", [this, replay = std::move(replay)] {
        // Going round close() is what keeps onClosed from running before the fight is played
        // again.
        removeFromParent();
        replay();
    });
}

// Every button moves when one is added, since the width is shared out evenly. On a panel 428 wide,
// one button stands at 214, two at 112 and 316, three at 78, 214 and 350.
Button& ResultPopup::placeButton(Button& button) {
    constexpr double MARGIN = 10;
    buttons.emplace_back(button);
    const double step = (panel->width() - 2 * MARGIN) / static_cast<double>(buttons.size());
    double x = MARGIN + step / 2;
    for (const auto& placed : buttons) placed->setPosition({std::exchange(x, x + step), 21});
    return button;
}

// A well protects its touches only when it holds a ScrollView as a child; a touch on one with
// fixed content closes the popup like a touch elsewhere. The touch is swallowed in either case, so
// it does not reach what lies beneath.
Claim ResultPopup::onTouchBegan(const Touch& touch) {
    // The rows in the wells are there to be dragged.
    const auto isOnRow = [&](const Handle<Node>& well) {
        return well && well->findChild<ScrollView>() && well->hitTest(touch.location);
    };
    if (closesOnTouch && !isOnRow(upperWell) && !isOnRow(lowerWell)) close();
    return Claim::Swallow;
}

}  // namespace ink
