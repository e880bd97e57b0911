/*
 * Draws the selected hero's meridian as a chart of tappable points, with a row of buttons for
 * switching between meridians. Picking a hero in the list sends a request, and the store signals
 * connected in the constructor lead to the redraw once the data held belong to the current hero.
 * Redrawing clears the chart, info and button nodes and builds them anew, so nothing may keep hold
 * of their children. The meridian on show lives outside the layer and outlasts it; drawing,
 * activation, reset and the sums box all read it from there. Activation and reset send requests
 * and leave the chart as it is, while a raise reported by the store plays its effects on top.
 */
#include "game/screens/meridians/MeridianLayer.h"

#include <array>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/meridians/MeridianInfoLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/state/CultivationChoices.h"
#include "game/state/ItemStore.h"
#include "game/state/MeridianStore.h"
#include "game/state/Progress.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

const PageOf<MeridianLayer> page{Page::Meridian};
const ListedPage<MeridianLayer> listed{Page::Meridian};

/// The panel's bottom left corner on the page; the chart and the info stand on it.
constexpr Point PANEL{58, 44};
// The places in `positions` and the bounds tested in levelLabelPlace count from this corner, not
// from the page's.
constexpr Point CHART{62, 46};
constexpr Size CHART_SIZE{236, 210};
constexpr Point INFO{300, 46};
constexpr Size POINT{22, 22}, MAJOR_POINT{30, 30};
/// Where a meridian's way through is shown opening, from the panel's corner: over the chart.
constexpr Point THROUGH_PLACE{PANEL.x + 148, PANEL.y + 162};
// From this level on a point's label reads "max" instead of the number.
constexpr int MAX_LEVEL = MERIDIAN_POINT_TOP_LEVEL;
constexpr double BUTTON_STEP = 44;

/// Kept while the app runs, so that reopening the tab on the same hero shows the meridian shown last.
struct Shown {
    // Written by loadMeridianInfo on each draw, so a tap on a meridian button is remembered as
    // well.
    int meridian = 1;
    std::optional<int> lastHero;
};
auto& shown = runStore<Shown>();

// Picture 1 is a closed point and 3 an activated one, and the pressed look is the number after
// each. A major activated point held down gives 3 + 1, "UI/ui_4_218_4.png".
std::string pointIcon(const MeridianPointConfig& point, bool activated, bool pressed) {
    return fmt::format("{}{}.png", point.isMajor() ? "UI/ui_4_218_" : "UI/ui_4_219_",
                       (activated ? 3 : 1) + (pressed ? 1 : 0));
}

// A point missing from the configuration counts as a small one, so a place in the layout still
// takes up room when labels are set.
Size pointSize(const MeridianConfig& meridian, int pointId) {
    const MeridianPointConfig* point = meridian.points.find(pointId);
    return point && point->isMajor() ? MAJOR_POINT : POINT;
}

/// The centre of a point's level label: beside the point, on the first side (above, right, below, left) where it
/// stays on the chart and covers no other point; above when every side is taken.
Point levelLabelPlace(const MeridianConfig& meridian, const std::vector<Point>& layout, int pointId, Size label) {
    // Clear space between the point's edge and the label. With a 22 high point and a label 12
    // high, the label's centre stands (22 + 12) / 2 + 1 = 18 above the point's centre.
    constexpr double GAP = 1;
    const Point at = layout[pointId - 1];
    const Size own = pointSize(meridian, pointId);
    const Point upward{0, (own.height + label.height) / 2 + GAP}, sideways{(own.width + label.width) / 2 + GAP, 0};
    // The order is the order of preference, and the first side is also the fallback at the end.
    const std::array sides{at + upward, at + sideways, at - upward, at - sideways};
    for (const Point centre : sides) {
        const Rect spot{centre - label.center(), label};
        bool clear = spot.x >= 0 && spot.y >= 0 && spot.right() <= CHART_SIZE.width && spot.top() <= CHART_SIZE.height;
        for (int other = 1; clear && other <= std::ssize(layout); ++other) {
            const Size size = pointSize(meridian, other);
            // The point's own square is passed over; the loop stops at the first other point the
            // label would cover.
            clear = other == pointId || !spot.intersects({layout[other - 1] - size.center(), size});
        }
        if (clear) return centre;
    }
    return sides.front();
}

}  // namespace

// Centres of the points, counted from the chart's bottom left corner; entry n - 1 belongs to point
// n, so the order must follow the point ids. Even a 30 wide major point fits at each place listed:
// x runs from 20 to 216 and y from 34 to 189, which leaves the 15 on either side inside the 236 by
// 210 chart.
const std::map<int, std::vector<Point>> MeridianLayer::positions{
    {1, {{20, 120}, {44, 99}, {69, 157}, {94, 85}, {118, 100}, {142, 121}, {167, 63}, {192, 135}, {216, 106}}},
    {2,
     {{20, 103},
      {36, 78},
      {53, 154},
      {69, 87},
      {85, 116},
      {102, 88},
      {118, 55},
      {134, 132},
      {151, 108},
      {167, 132},
      {183, 182},
      {200, 105},
      {216, 76}}},
    {3,
     {{20, 92},
      {34, 68},
      {48, 124},
      {62, 97},
      {76, 160},
      {90, 110},
      {104, 185},
      {118, 118},
      {132, 188},
      {146, 114},
      {160, 165},
      {174, 102},
      {188, 128},
      {202, 93},
      {216, 64}}},
    {4,
     {{20, 98},
      {35, 122},
      {50, 166},
      {66, 112},
      {80, 185},
      {95, 121},
      {110, 146},
      {126, 121},
      {141, 69},
      {156, 111},
      {170, 34},
      {186, 100},
      {201, 64},
      {216, 98}}},
    {5,
     {{20, 115},
      {35, 140},
      {50, 189},
      {66, 120},
      {80, 148},
      {95, 120},
      {110, 51},
      {126, 110},
      {141, 66},
      {156, 90},
      {170, 145},
      {186, 89},
      {201, 148},
      {216, 115}}},
};

MeridianLayer::MeridianLayer() {
    setTag(MERIDIAN_LAYER_TAG);
    // Lets onTouchBegan note where the finger landed before a point's button handles the same
    // touch, since the button's popup is placed there.
    setTouchedBeforeChildren(true);
    add<DynamicScale9Sprite>("UI/ui_13_72.png", Size{356, 214}).anchored(Anchor::BottomLeft).at(PANEL);
    chart = add<Node>().sized(CHART_SIZE).anchored(Anchor::BottomLeft).at(CHART);
    info = add<Node>().sized(110, 210).anchored(Anchor::BottomLeft).at(INFO);
    buttons = add<Node>().anchored(Anchor::BottomLeft).at(14, 4);

    auto& counter = add<Button>(Size{120, 16}, [this] {
        TipLayer::showMsgListTip({{commonText("ROLE_CHANNEL_29"), Color::WHITE}}).placeNear(*antecedents);
    });
    counter.anchored(Anchor::Left).at(300, 250);
    antecedents = counter.add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(0, 8);
    add<TextButton>(commonText("ROLE_CHANNEL_1"), [this] { resetHeroMeridianRequest(); }).at(355, 100);
    // The sums box rises from just above this link, which it would otherwise cover.
    add<TextButton>(commonText("ROLE_CHANNEL_12"), [this] { showMeridianAttrInfo(); }).at(355, 70);
    add<TextButton>(commonText("ROLE_CHANNEL_30"), [] {
        if (functionIsOpen(GameFunction::Travel)) return TravelLayer::loadTravel();
        showTip("ROLE_CHANNEL_33");
    }).at(355, 130);
    // Needs the label made above. Later changes to the count come through the signal connected in
    // followStores.
    refreshAntecedents();
    followStores();
}

void MeridianLayer::onEnter() {
    add<GeneralListLayer>(HeroListOptions{.onPicked = [](int heroId) { requestHeroMeridianInfo(heroId); }});
}

// Notes the place and shares the touch instead of taking it, so the buttons beneath still work.
Claim MeridianLayer::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    return Claim::Share;
}

int MeridianLayer::shownMeridian() const {
    return shown.meridian;
}

void MeridianLayer::followStores() {
    meridiansChanged.connect(*this, [this] {
        // The data held may still be those of a hero picked earlier; drawing them would show one
        // hero's levels under another's name.
        if (meridianRequests.heldHero == meridianRequests.currentHero) inintMerdiansData();
    });
    meridianChanged.connect(*this, [this](const MeridianChange& change) {
        // A tab opened since the raise was asked only redraws, which its state does.
        if (change.event == MeridianEvent::Raised && change.asker.stillOn(*this))
            celebrate(change.meridianId, change.pointId, change.openedThrough);
    });
    roleValueChanged.connect(*this, [this](RoleValue value) {
        if (value == RoleValue::Antecedents) refreshAntecedents();
    });
}

// Redraws for the current hero, keeping the meridian on show while the hero stays the same and
// going back to meridian 1 when it differs. Just the last hero is remembered: after hero 7 on
// meridian 3 and then hero 9, returning to hero 7 starts at 1 again. The draw is not marked as
// asked, so a refresh never brings up the activation question.
void MeridianLayer::inintMerdiansData() {
    const std::optional<int> hero = meridianRequests.currentHero;
    if (!hero) return;
    if (shown.lastHero != hero) shown.meridian = 1;
    loadMeridianInfo(shown.meridian);
    loadMeridiansButton(shown.meridian);
    shown.lastHero = hero;
}

void MeridianLayer::refreshAntecedents() {
    // A plain colon before the count, in either edition.
    antecedents->setText(joinWords({commonText("ASSET_ANTECEDENT"), ":", formatWhole(g_leadHero.antecedents)}));
}

void MeridianLayer::loadMeridianInfo(int meridianId, bool asked) {
    // Set before the checks below, so an id without a configuration or layout leaves the panel
    // empty but still counts as the one shown. The methods that use it therefore look it up again.
    shown.meridian = meridianId;
    chart->removeAllChildren();
    info->removeAllChildren();
    const MeridianConfig* meridian = g_meridian->meridians.find(meridianId);
    const auto layout = positions.find(meridianId);
    if (!meridian || layout == positions.end()) return;
    chart->add<DynamicSprite>(fmt::format("UI/ui_13_564_{}.png", meridianId))
        .at(CHART_SIZE.width / 2, CHART_SIZE.height / 2);
    info->add<DynamicSprite>(fmt::format("UI/464_{}.png", meridianId)).at(55, 170);
    for (int pointId = 1; pointId <= std::ssize(layout->second); ++pointId) {
        addPoint(meridianId, pointId, layout->second[pointId - 1]);
    }
    // Meridians 1 to 3 need no activation item. For the later ones the locked chart is drawn first
    // and the question comes over it; declining leaves the chart in view.
    if (asked && meridianId > 3 && !isMeridianActivated(meridianId) && meridian->activationItem) {
        const ItemConfig* item = g_items.find(*meridian->activationItem);
        const std::string name = (item ? item->itemName : std::string{}) + " * 1";
        ink::confirm(*this, commonText("ROLE_CHANNEL_28", name), [this] { activateHeroMeridian(); },
                     {.yesLabel = commonText("common.label.yes"), .noLabel = commonText("common.label.no")});
    }
}

// Draws one point as a button, with its level beside it and a glow if it can be opened next. The
// caller has already found the meridian and its layout, which the direct lookups here rely on; a
// layout place without a configured point is left blank.
void MeridianLayer::addPoint(int meridianId, int pointId, Point at) {
    const MeridianPointConfig* point = g_meridian->meridians.at(meridianId).points.find(pointId);
    if (!point) return;
    const bool activated = isPointActivate(meridianId, pointId);
    const MeridianConfig& meridian = g_meridian->meridians.at(meridianId);
    const Size size = pointSize(meridian, pointId);
    auto& button = chart->add<PictureButton>(
        ButtonArt{pointIcon(*point, activated, false), pointIcon(*point, activated, true)}, size,
        [this, meridianId, pointId] {
            // The hero is read when the point is tapped, not when it was drawn, and the popup
            // hangs from the place onTouchBegan noted.
            if (const std::optional<int> hero = meridianRequests.currentHero) {
                MeridianInfoLayer::show(Anchor::TopLeft, touchStart, meridianId, pointId, *hero, Asker(*this));
            }
        });
    button.setTag(pointId);
    button.at(at);
    // Level 0 gets no label. The label is created before it is placed, because its measured size
    // decides which side of the point has room.
    if (const int level = getPointLevel(meridianId, pointId); level != 0) {
        auto& label =
            chart->add<Label>(level >= MAX_LEVEL ? std::string{"max"} : std::to_string(level), 9, Color::GREEN);
        label.at(levelLabelPlace(meridian, positions.at(meridianId), pointId, label.size()));
    }
    // The glow marks points that are still closed while their meridian is active and checkPrePoint
    // accepts their predecessors.
    if (isMeridianActivated(meridianId) && !activated && checkPrePoint(point->pre, meridianId)) {
        button.add<DynamicActionSprite>(point->isMajor() ? "Effect/1320137" : "Effect/1320136")
            .at(size.width / 2, size.height / 2);
    }
}

// Rebuilds the whole row, since both the highlight and the grey state depend on the moment.
// Without a current hero the level is looked up for hero 0.
void MeridianLayer::loadMeridiansButton(int meridianId) {
    buttons->removeAllChildren();
    const int level = meridianHeroLevel(meridianRequests.currentHero.value_or(0));
    double x = 70;
    for (const int id : meridiansForHeroLevel(level)) {
        // Skipped before x moves on, so an undrawable meridian leaves no gap. The buttons drawn
        // stand at 70, 114, 158 and so on.
        if (!positions.contains(id)) continue;
        auto& button =
            buttons->add<PictureButton>(buttonPair(fmt::format("UI/ui_7_{}", id + 148)), Size{36, 36}, [this, id] {
                // Marked as asked, so tapping a locked meridian offers its activation. The row is
                // then rebuilt to move the highlight.
                loadMeridianInfo(id, true);
                loadMeridiansButton(id);
            });
        button.at(x, 22);
        auto& title = buttons->add<DynamicSprite>(fmt::format("UI/466_{}.png", id)).at(x, 2);
        // Greyed buttons keep their tap handler, which is the way to the activation question.
        if (id > 3 && !isMeridianActivated(id)) {
            setGray(button, true);
            setGray(title, true);
        }
        if (id == meridianId) button.add<DynamicActionSprite>("Effect/1320144").at(18, 18);
        x += BUTTON_STEP;
    }
}

// Runs after the player has agreed, so the meridian, the hero and the item count are read afresh
// instead of taken from the moment of the question.
void MeridianLayer::activateHeroMeridian() {
    const MeridianConfig* meridian = g_meridian->meridians.find(shown.meridian);
    const std::optional<int> hero = meridianRequests.currentHero;
    if (!meridian || !hero) return;
    if (!meridian->activationItem || getCurrentItemCount(*meridian->activationItem) < 1) {
        return showTip("ROLE_CHANNEL_23");
    }
    requestMeridianActivation({*hero, shown.meridian});
}

void MeridianLayer::resetHeroMeridianRequest() {
    const std::optional<int> hero = meridianRequests.currentHero;
    // Whether a reset is possible is judged on the data held, so these must belong to the current
    // hero; otherwise the answer would concern someone else.
    if (!hero || meridianRequests.heldHero != hero || !isHeroMeridianCanReset(shown.meridian)) {
        return showTip("ROLE_CHANNEL_31");
    }
    const double cost = meridianResetCost(meridianHeroLevel(*hero));
    if (!canAffordMoney(cost, "ROLE_CHANNEL_22")) return;
    // Hero, meridian and cost are fixed here and copied into the answer's handler, so agreeing
    // resets what the question named even if another meridian has been shown since.
    const MeridianReset reset{*hero, shown.meridian, cost};
    ink::confirm(*this, g_resetMeridian, commonText("ROLE_CHANNEL_4", formatWhole(cost)),
                 [reset] { requestMeridianReset(reset); },
                 {.yesLabel = commonText("common.label.yes"), .noLabel = commonText("common.label.no")});
}

void MeridianLayer::showMeridianAttrInfo() {
    // The sums come from the data held, so another hero's data, or a meridian that cannot be
    // reset, opens no box and gives no tip.
    if (meridianRequests.heldHero != meridianRequests.currentHero || !isHeroMeridianCanReset(shown.meridian)) return;
    MeridianAttrInfoLayer::show(calculateSingleMerdianAddAttr(shown.meridian));
}

// Plays the effect of a raise on its point, unless the player has moved on to another meridian,
// where the same place would mark an unrelated point.
void MeridianLayer::celebrate(int meridianId, int pointId, bool openedThrough) {
    if (meridianId != shown.meridian) return;
    const auto layout = positions.find(meridianId);
    const MeridianConfig* meridian = g_meridian->meridians.find(meridianId);
    // The id becomes an index one lower, so it must lie between 1 and the number of places in the
    // layout.
    if (layout == positions.end() || !meridian || pointId < 1 || pointId > std::ssize(layout->second)) return;
    const MeridianPointConfig* point = meridian->points.find(pointId);
    const bool major = point && point->isMajor();
    // A child of the chart, because the layout counts from the chart's corner; a redraw of the
    // chart while it plays takes it away. The effect for the way through hangs on the page, at
    // (206, 206), and outlasts such a redraw.
    playEffectOnce(*chart, major ? "Effect/1320140" : "Effect/1320139", USUAL_FRAME_SECONDS)
        .at(layout->second[pointId - 1]);
    if (openedThrough) playEffectOnce(*this, "Effect/1320138", USUAL_FRAME_SECONDS).at(THROUGH_PLACE);
}

}  // namespace ink
