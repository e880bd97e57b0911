/*
 * Shows a row of small flags on the status bar, with a button beside them while a discount event
 * is on; a tap on either opens a tip. The conditions that hold now are gathered into a list,
 * compared with what is already shown, and turned into buttons only if something differs. This
 * happens once on construction and again whenever one of three role values changes.
 */
#include "game/screens/bars/StatusTipRow.h"

#include "game/screens/bars/StatusTips.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/GangWarStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

constexpr Point FIRST_FLAG{70, 3};
constexpr double FLAG_PITCH = 20;
constexpr Size FLAG{16.5, 17};

void explainBelowBar(const std::vector<TextRun>& lines, double fontSize, Point corner) {
    TipLayer& tip = TipLayer::showMsgListTip(lines, {.fontSize = fontSize, .width = 300});
    tip.at(corner);
    tip.keepOnScreen();
}

bool isDropActivityRunning() {
    return activityWasReportedRunning(ACTIVITY_SCENE_DROP);
}

const char* flagOf(SealType seal) {
    if (seal == SealType::Slayer) return "UI/ui_7_211";
    return seal == SealType::Winner ? "UI/ui_7_210" : "UI/ui_7_212";
}

}  // namespace

StatusTipRow::StatusTipRow() {
    roleValueChanged.connect(*this, [this](RoleValue value) {
        if (value == RoleValue::Stamina || value == RoleValue::TopVip || value == RoleValue::CityCaptureDiscount) {
            rebuild();
        }
    });
    rebuild();
}

// The order of the pushes is the order on the bar from left to right, and a condition that fails
// leaves no gap.
std::vector<StatusTipRow::Flag> StatusTipRow::flagsNow() {
    std::vector<Flag> flags;
    if (g_leadHero.free_stamina != 0) flags.push_back({"UI/ui_7_143", freeStaminaTip});
    if (g_leadHero.top_vip_expire > 0) flags.push_back({"UI/ui_7_121", topVipTip, 12, {160, 210}});
    // Until the server has told of the gang's city, none is held: the two tips would name no city.
    if (g_cityCaptureInfo.bHasCapture) {
        flags.push_back({"UI/ui_7_142", captureDiscountTip, 12, {140, 210}});
        flags.push_back({"UI/ui_7_141", captureAddCountTip, 12, {120, 210}});
    }
    if (isDropActivityRunning()) flags.push_back({"UI/ui_7_213", dropActivityTip, 10});
    if (const auto seal = getSealResutType()) {
        flags.push_back({flagOf(*seal), [seal] { return sealTip(*seal); }, 10});
    }
    return flags;
}

void StatusTipRow::rebuild() {
    const std::vector<Flag> flags = flagsNow();
    std::vector<std::string> stems;
    for (const Flag& flag : flags) stems.push_back(flag.stem);
    const bool discountEvent = isDiscountEventOn();
    // Flags are compared by picture stem, as their functions cannot be compared. A stamina change
    // that alters no flag thus keeps the buttons in place.
    if (stems == shownStems && discountEvent == showsDiscountEvent) return;

    removeAllChildren();
    // The count goes back with the children, or the new flags would start where the old ones
    // ended.
    flagCount = 0;
    shownStems = std::move(stems);
    showsDiscountEvent = discountEvent;
    for (const Flag& flag : flags) addFlag(flag);
    if (discountEvent) {
        const auto explain = [] { explainBelowBar(discountEventTip(), 10, TIP_CORNER); };
        add<PictureButton>(buttonPair("UI/ui_7_252"), Size{24.5, 24.5}, explain).at(200, 13);
    }
}

void StatusTipRow::addFlag(const Flag& flag) {
    // The fields are copied because the flag belongs to a list local to rebuild, gone by the time
    // of a tap. The tip's text is made on the tap.
    const auto open = [explain = flag.explain, fontSize = flag.fontSize, tipCorner = flag.tipCorner] {
        explainBelowBar(explain(), fontSize, tipCorner);
    };
    // The third flag finds a count of 2 and stands at 70 + 2 * 20 = 110; a sixth would stand at
    // 170, short of the discount button at 200.
    add<EmblemButton>("UI/ui_7_120", flag.stem, FLAG, open).at(FIRST_FLAG + Point{FLAG_PITCH * flagCount++, 0});
}

}  // namespace ink
