/*
 * Shows two floating boxes over the running scene: one for a single meridian point, with a button
 * that activates or raises it, and one that lists attribute sums. For a point, show looks up its
 * configuration, shownRaise gathers the figures into a PointRaise, and the popup draws its lines
 * from that and hands the same figures on when its button is pressed. Both boxes work out their
 * height from the number of lines.
 */
#include "game/screens/meridians/MeridianInfoLayer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/meridians/MeridianLayer.h"
#include "game/state/CultivationChoices.h"
#include "game/state/MeridianStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

// Both boxes share this grid: MARGIN on every side and LINE for each row. BUTTON_ROW is the strip
// kept free under the popup's text.
constexpr double MARGIN = 8, LINE = 14, BUTTON_ROW = 30;
constexpr double SUMS_WIDTH = 140;
constexpr int TOP_LEVEL = MERIDIAN_POINT_TOP_LEVEL;

// A type without a key gives an empty name rather than an error, so its line shows the number
// alone.
std::string attributeName(int type) {
    const auto key = g_attrKey.find(type);
    return key == g_attrKey.end() ? std::string{} : commonText(key->second);
}

/// The attribute list names the four inner and outer attributes in its own words.
std::string listedAttributeName(int type) {
    constexpr int FIRST_OWN = 17;
    constexpr int OWN_KEY = 32;
    // Types 17 to 20 become EQUIP_ATTR_32 to EQUIP_ATTR_35: 18 gives 32 + 18 - 17 = 33. Type 21 is
    // already past the range and takes the common name.
    if (type >= FIRST_OWN && type < FIRST_OWN + 4)
        return commonText(fmt::format("EQUIP_ATTR_{}", OWN_KEY + type - FIRST_OWN));
    return attributeName(type);
}

/// What the popup shows of a point, kept with the request so that its reply applies the same.
PointRaise shownRaise(int meridianId, int pointId, int heroId, const MeridianPointConfig& point) {
    // At level 3 the value is that of level 3, the next value that of level 4, and the cost is
    // reckoned from level 3. The saturating sum keeps the step up from overflowing.
    const int level = getPointLevel(meridianId, pointId);
    return {.heroId = heroId,
            .meridianId = meridianId,
            .pointId = pointId,
            .level = level,
            .attribute = point.effect.id,
            .value = meridianPointValue(point, level),
            .nextValue = meridianPointValue(point, saturatingAdd(level, 1)),
            .cost = meridianPointCost(point, level)};
}

// Keeps its own copies of the raise and of the preceding points, so the configuration is needed
// only while the box is built. Whether the point is active is read once, and decides the heading,
// the button's caption and whether a press asks first.
class MeridianPointPopup : public FloatingBox {
public:
    MeridianPointPopup(const PointRaise& raise, const MeridianPointConfig& point)
        : raise(raise), pre(point.pre), activated(isPointActivate(raise.meridianId, raise.pointId)) {
        closeOnAnyTouch();
        std::vector<std::vector<TextRun>> lines;
        const std::string name = attributeName(raise.attribute);
        if (activated) {
            lines.push_back({{commonText("ROLE_CHANNEL_14"), Color::GREEN}});
            lines.push_back(
                {{commonText("ROLE_CHANNEL_6"), TEXT_HEADING}, {std::to_string(raise.level), Color::WHITE}});
        } else {
            lines.push_back({{commonText("ROLE_CHANNEL_13"), Color::RED}});
        }
        // A zero stands for "nothing to show" in the three rows from here on: each then carries a
        // fixed text instead of a figure such as "+0".
        lines.push_back({{commonText("ROLE_CHANNEL_7"), TEXT_HEADING},
                         raise.value == 0
                             ? TextRun{commonText("ROLE_CHANNEL_15"), Color::WHITE}
                             : TextRun{fmt::format("{} +{}", name, formatWhole(raise.value)), Color::WHITE}});
        lines.push_back({{commonText("ROLE_CHANNEL_10"), TEXT_HEADING},
                         raise.nextValue == 0
                             ? TextRun{commonText("ROLE_CHANNEL_26"), Color::YELLOW}
                             : TextRun{fmt::format("{} +{}", name, formatWhole(raise.nextValue)), Color::WHITE}});
        // Green means the player can pay as the box opens, a cost equal to his holdings included.
        // The colour is not renewed later; the press checks the purse again.
        lines.push_back({{commonText("ROLE_CHANNEL_11"), TEXT_HEADING},
                         raise.cost == 0 ? TextRun{commonText("ROLE_CHANNEL_26"), Color::YELLOW}
                                         : TextRun{joinWords({commonText("ASSET_ANTECEDENT"), " * ", raise.cost}),
                                                   raise.cost <= g_leadHero.antecedents ? Color::GREEN : Color::RED}});
        // Each piece becomes a line of its own, so that layOut counts it in the height and the
        // width.
        if (point.isMajor()) {
            for (const std::string& piece : compomentsSepByString(commonText("ROLE_CHANNEL_35"), "<br>")) {
                lines.push_back({{piece, TEXT_DESCRIPTION}});
            }
        }
        layOut(lines);
    }

private:
    // Works in two passes: the labels are made first, as their widths settle the box's, and placed
    // only once the height is known.
    void layOut(const std::vector<std::vector<TextRun>>& lines) {
        std::vector<Label*> labels;
        // As wide as the widest line, and never narrower than the button.
        double width = TextButton::USUAL_SIZE.width + 2 * MARGIN;
        for (const auto& runs : lines) {
            Label& label = add<Label>(runs, 9);
            label.anchored(Anchor::Left);
            width = std::max(width, label.width() + 2 * MARGIN);
            labels.push_back(&label);
        }
        // An inactive minor point has four lines: 16 + 56 + 30 = 102. The first row's middle then
        // lies at 102 - 8 - 7 = 87, and the last row ends at 38, just above the button's strip.
        const double height = 2 * MARGIN + LINE * std::ssize(lines) + BUTTON_ROW;
        // The size must be set before the background is made, which takes it from size().
        Node::setSize({width, height});
        add<DynamicScale9Sprite>("UI/ui_13_72.png", size()).anchored(Anchor::BottomLeft).z(-1);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->at(MARGIN, height - MARGIN - LINE * (static_cast<double>(i) + 0.5));
        }
        add<TextButton>(commonText(activated ? "R_10" : "ROLE_CHANNEL_27"), [this] {
            press();
        }).at(width / 2, MARGIN + BUTTON_ROW / 2 - 2);
    }

    // Acts on the level and cost that were shown, not on fresh ones, but on the purse as it is
    // now. The popup closes on every press, also when the raise is then refused.
    void press() {
        const PointRaise sent = raise;
        const bool first = !activated;
        removeFromParent();
        if (!isMeridianActivated(sent.meridianId) || !checkPrePoint(pre, sent.meridianId)) return;
        // Comes before the cost, so a point at the top gets this tip whatever the player holds.
        if (sent.level >= TOP_LEVEL) return showTip("ROLE_CHANNEL_24");
        if (!canAffordFrom(g_leadHero.antecedents, sent.cost, "ROLE_CHANNEL_21")) return;
        // Only the first activation asks for confirmation; later raises go straight out.
        if (!first) return requestPointRaise(sent);
        // The popup has left the scene by now, so the question belongs to the running scene and
        // its answer carries its own copy of the raise.
        ink::confirm(runningScene(), g_avtiveMeridianPoint, commonText("ROLE_CHANNEL_2"),
                     [sent] { requestPointRaise(sent); },
                     {.yesLabel = commonText("common.label.yes"), .noLabel = commonText("common.label.no")});
    }

    PointRaise raise;
    std::vector<int> pre;
    bool activated;
};

// Its width is fixed and the lines are not fitted to it; only the height follows them, three lines
// making 16 + 42 = 58.
class MeridianSumsBox : public FloatingBox {
public:
    explicit MeridianSumsBox(const std::vector<std::string>& lines) {
        closeOnAnyTouch();
        const double height = 2 * MARGIN + LINE * std::ssize(lines);
        Node::setSize({SUMS_WIDTH, height});
        add<DynamicScale9Sprite>("UI/ui_13_72.png", size()).anchored(Anchor::BottomLeft).z(-1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            add<Label>(lines[i], 9, TEXT_PLAIN)
                .anchored(Anchor::Left)
                .at(MARGIN, height - MARGIN - LINE * (static_cast<double>(i) + 0.5));
        }
    }
};

}  // namespace

void MeridianInfoLayer::show(Point anchor, Point onScreen, int meridianId, int pointId, int heroId, Asker tab) {
    const MeridianConfig* meridian = g_meridian->meridians.find(meridianId);
    const MeridianPointConfig* point = meridian ? meridian->points.find(pointId) : nullptr;
    // An unknown meridian or an unknown point in it opens nothing.
    if (!point) return;
    PointRaise raise = shownRaise(meridianId, pointId, heroId, *point);
    // Must be set before the popup is made, which copies the raise.
    raise.asker = std::move(tab);
    auto& popup = runningScene().add<MeridianPointPopup>(raise, *point);
    popup.anchored(anchor).at(onScreen);
    // Hung from a point near the right edge it moves left until its right edge lies on the window's, with no gap;
    // one near the lower edge, which the chart's lowest points are, moves up as well, or its button would lie below
    // the window.
    popup.keepOnScreen(0);
}

void MeridianAttrInfoLayer::show(const AttrMap& attrs) {
    std::vector<std::string> lines;
    for (const auto& [type, value] : attrs) {
        // Attributes that add nothing are left out. If none is left, the box still opens, 16 high
        // and without text.
        if (value != 0) lines.push_back(fmt::format("{} + {}", listedAttributeName(type), formatWhole(value)));
    }
    runningScene().add<MeridianSumsBox>(lines).anchored(Anchor::BottomLeft).at(300, 88);
}

}  // namespace ink
