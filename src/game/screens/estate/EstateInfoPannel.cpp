#include "game/screens/estate/EstateInfoPannel.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/estate/EstateLevelUpLayer.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateHallStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

namespace {

constexpr Point TOP_LEFT{0, 300};
constexpr Size STRIP{109.5, 14.5};
constexpr Size BOX{149.5, 164.5};
constexpr Size FOLD_ICON{16, 16};
// Larger than its icon, so that a thumb finds it.
constexpr Size FOLD_AREA{40, 40};
constexpr double FONT = 9;
constexpr double LINE = 13;
constexpr double LEFT = 8;
constexpr double BOOTH_STATE_GAP = 5;
constexpr Color COUNTING{255, 0, 0};
constexpr Color CAPTION{255, 204, 102};
constexpr int DRAWS_A_DAY_AT_MOST = 30;

const UnlistedScreen<EstateInfoPannel> unlisted{"belongs to the estate's scene, which the estate's entry builds"};

std::string clock(int seconds) {
    return dateFormate(seconds);
}

/// Red while it counts, and in the usual colour once it is over.
CountdownLabel& addCountdown(Node& parent, Countdown countdown, std::function<std::string(int)> words) {
    auto& label = parent.add<CountdownLabel>(countdown, FONT, countdown.isRunning() ? COUNTING : Color::WHITE);
    label.worded(std::move(words)).whenOver([&label] { label.setColor(Color::WHITE); });
    return label;
}

/// The plus or the minus: a small icon in a wide touch area.
Button& addFoldButton(Node& parent, const std::string& icon, std::function<void()> onTap) {
    auto& button = parent.add<Button>(FOLD_AREA, std::move(onTap));
    button.middle().add<DynamicSprite>(icon, FOLD_ICON);
    return button;
}

}  // namespace

EstateInfoPannel::EstateInfoPannel(std::optional<VisitedEstate> shown) : visit(std::move(shown)) {
    setTag(ESTATE_INFO_PANNEL_TAG);
    setTouchPriority(TOUCH_WINDOW);
    // The box follows the stores it reads, so that what changes them shows at once: the morning's reset of the free
    // draws, say, shows its new count now and not at the next visit or level-up that would redraw the box.
    estateChanged.connect(*this, [this] { updateUI(); });
    hallInfoChanged.connect(*this, [this] { updateUI(); });
    updateUI();
}

void EstateInfoPannel::reshow(std::optional<VisitedEstate> shown) {
    visit = std::move(shown);
    updateUI();
}

Claim EstateInfoPannel::onTouchBegan(const Touch& touch) {
    return box && box->screenBounds().contains(touch.location) ? Claim::Swallow : Claim::Pass;
}

void EstateInfoPannel::fold(bool unfolded) {
    estatePanelUnfolded = unfolded;
    updateUI();
}

void EstateInfoPannel::updateUI() {
    if (box) box->removeFromParent();
    if (estatePanelUnfolded) {
        updateUnFoldUI();
    } else {
        updateFoldUI();
    }
}

void EstateInfoPannel::updateFoldUI() {
    box = add<Node>(STRIP).anchored(Anchor::TopLeft).at(TOP_LEFT);
    addBacking(*box, "UI/ui_13_237.png");
    const std::string title =
        visit ? commonText("estate.other.estate", visit->record.estateName) : commonText("estate.my.estate");
    box->add<Label>(title, FONT, Color::YELLOW).anchored(Anchor::Left).at(LEFT, STRIP.height / 2).fitted(80);
    addFoldButton(*box, "UI/ui_4_101_1.png", [this] { fold(true); }).at(STRIP.width - 8, STRIP.height / 2);
}

void EstateInfoPannel::updateUnFoldUI() {
    box = add<Node>(BOX).anchored(Anchor::TopLeft).at(TOP_LEFT);
    addBacking(*box, "UI/ui_13_237.png");
    double y = BOX.height - 9;
    const std::string title =
        visit ? commonText("estate.other.estate", visit->record.estateName) : commonText("estate.my.estate");
    box->add<Label>(title, FONT, Color::YELLOW).anchored(Anchor::Left).at(LEFT, y).fitted(110);
    addFoldButton(*box, "UI/ui_4_101_2.png", [this] { fold(false); }).at(BOX.width - 10, y);

    y -= LINE + 2;
    const int level = visit ? visit->record.hallLvl : EstateInfo.hallLvl.value_or(1);
    // A colon and a blank after the caption, in both editions.
    box->add<Label>(joinWords({commonText("estate.level.estate"), ": ", numberedText("estate.level.level", level)}),
                    FONT)
        .anchored(Anchor::Left)
        .at(LEFT, y)
        .fitted(90);
    // A visited estate's box keeps the own estate's places, and those of the own parts stay empty.
    if (!visit) {
        box->add<TextButton>(
               commonText("estate.level.up"), [] { EstateLevelUpLayer::show(); }, Size{44, 16})
            .at(BOX.width - 28, y);
        box->add<Label>(commonText("estate.label.hall"), FONT, CAPTION).anchored(Anchor::Left).at(LEFT, y - LINE - 2);
    }
    y -= 2 * LINE + 2;
    // Nothing until the hall's record has arrived.
    if (!visit && HallInfo) {
        box->add<Label>(
               joinWords({commonText("estate.label.money"), " ", HallInfo->leftFreeCount, "/", DRAWS_A_DAY_AT_MOST}),
               FONT)
            .anchored(Anchor::Left)
            .at(LEFT, y)
            .fitted(BOX.width - 2 * LEFT);
    }
    y -= LINE + 2;
    box->add<Label>(commonText("common.text.workshop"), FONT, CAPTION).anchored(Anchor::Left).at(LEFT, y);
    addFilchLines(*box, y - LINE);
    if (!visit) {
        y -= 3 * LINE + 2;
        box->add<Label>(commonText("estate.booth.text"), FONT, CAPTION).anchored(Anchor::Left).at(LEFT, y);
        addOwnBooths(*box, y - LINE);
    }
}

void EstateInfoPannel::addFilchLines(Node& parent, double y) {
    const int left = g_XmlEstate->filchTimes - EstateInfo.filch_times;
    // Red while the cooldown runs; "free to steal" is in the usual colour.
    addCountdown(parent, EstateInfo.filchCooldown,
                 [](int seconds) {
                     return seconds > 0 ? commonText("estate.label.filchCDTime", clock(seconds))
                                        : commonText("estate.label.canFilch");
                 })
        .anchored(Anchor::Left)
        .at(LEFT, y);
    parent.add<Label>(commonText("estate.label.restFilch", left), FONT)
        .anchored(Anchor::Left)
        .at(LEFT, y - LINE)
        .fitted(BOX.width - 2 * LEFT);
}

// The estate's rules let one booth sell at a time. Should more sell, each has a line of its own under the last, where
// one line for all would draw them over each other.
void EstateInfoPannel::addOwnBooths(Node& parent, double y) {
    double x = LEFT;
    bool any = false;
    for (const EstateBoothInfo& booth : EstateInfo.ownnerBooths) {
        if (booth.status != BoothStatus::Standing) continue;
        any = true;
        const BoothGoodsConfig* goods = boothGoods(booth.itemType);
        auto line = std::make_unique<Node>(Size{0, LINE});
        auto& name = line->add<Label>(goods ? goods->name : "", FONT).anchored(Anchor::Left).at(0, LINE / 2).fitted(50);
        // The state follows the goods' name at a small gap, however short the name.
        const std::string canGet = commonText("estate.label.boothCanGet");
        auto& state = addCountdown(*line, {booth.cdTime, booth.timeStamp},
                                   [canGet](int seconds) { return seconds > 0 ? clock(seconds) : canGet; })
                          .anchored(Anchor::Left)
                          .at(name.width() + BOOTH_STATE_GAP, LINE / 2);
        // The line answers a tap on the name, the gap and the state, in the countdown's words as in the end's, and
        // not on the blank after them.
        const double stateWidth = std::max(state.width(), Label(canGet, FONT).width());
        line->setSize({name.width() + BOOTH_STATE_GAP + stateWidth, LINE});
        auto& button = parent.add<Button>(std::move(line), [host = booth.targetID] { EstateLayer::visit(host); });
        button.anchored(Anchor::Left).at(x, y);
        y -= LINE;
    }
    if (!any) parent.add<Label>(commonText("estate.label.noBooth"), FONT).anchored(Anchor::Left).at(x, y);
}

}  // namespace ink
