#include "tests/support/TipCheck.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

#include "game/screens/battle/NPCInfoNode.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "tests/support/Target.h"

namespace ink::test {
namespace {

/// A frame's picture may stand a little beyond the box that takes the touches.
constexpr double SLACK = 1;

/// The tips that the design of their screens puts in a place of their own rather than beside what opened them: the
/// tip, and what opened it as `openerAt` names it, or the control alone on whatever window holds it, or anything where
/// that is empty. They are held to the screen alone.
struct PlacedApart {
    std::string_view tip, opener;
};
constexpr PlacedApart PLACED_APART[] = {
    // The item tooltip stands in the middle of the screen, the popups of an owned item and of a chat link have their
    // corner near the screen's, and the name card has its corner at one place of it, wherever they were opened.
    {"ItemsInformationLayer", ""},
    {"EquipDetailInfoLayer", ""},
    {"ChatEquipDetailInfoLayer", ""},
    {"PlayerNameCard", ""},
    // A fight's panels open beside their figure and stay where they are when the player taps another one.
    {"NPCInfoNode", ""},
    {"PetInfoNode", ""},
    // A meridian point's popup and a sub-skill's tooltip hang from the corner and the point that their screen gives
    // them, and the bonuses of the suit stones open where the gallery was touched.
    {"MeridianPointPopup", ""},
    {"SubSkillTooltip", ""},
    {"SuitStoneAttrLayer", ""},
    {"StoneTooltip", ""},
    // A hero's card hangs from the top right corner of what opened it, no further right nor lower than its room.
    {"HeroDetailInfoLayer", ""},
    // The actions on a friend point at his row from over its left end, and show his name themselves.
    {"OperatePanel", "Button on FriendLayer"},
    // Rules, a fish's gifts and a city's camps in the middle of the screen.
    {"TipLayer", "WordButton on FightRankLayer"},
    {"TipLayer", "WordButton on DriftWarLayer"},
    {"TipLayer", "Button on CallSuitLayer"},
    {"TipLayer", "Button on PetLayer"},
    {"TipLayer", "Button on CastellanInfoLayer"},
    {"TipLayer", "Button on BossLayer"},
    {"TipLayer", "TextButton on MagicArmsLayer"},
    // The events' rewards centred on their box, a currency's amount at one place of the screen wherever its icon
    // stands, and the flags of the status row each over a corner of its own.
    {"TipLayer", "PictureButton on WonderfulActivityLayer"},
    {"TipLayer", "EventRewardIcon"},
    // The login days' rewards from 100 units left of the day's box, and a pet suit's bonuses over its cell.
    {"TipLayer", "Button on LoginRewardLayer"},
    {"TipLayer", "TextButton on PetSuitLayer"},
    {"TipLayer", "EmblemButton on HeroInfoLayer"},
    {"TipLayer", "PictureButton on HeroInfoLayer"},
    // A god weapon's name 30 units beside it in a fight, and a mine box's reward from the box's place on the map.
    {"TipLayer", "a touch on SingleBattleLayer"},
    {"TipLayer", "Button on MineBattleLayer"},
    {"TipLayer", "MapAvatar on MineBattleLayer"},
    // The bird gallery's stones name themselves over their card, clear of what the card tells, and a ranking tier's
    // rewards are told in the middle of the window.
    {"TipLayer", "Button on HuntBirdLayer"},
    {"TipLayer", "Button on ScoreOrderLayer"},
    // The bird hunt's rules high on the screen, the fishing rules over the basket, the digging purse's details over the
    // purse, a pile's tip beside the pile and clear of the rob bar, and the wing's tips where its screen puts them.
    {"TipLayer", "TextButton on HuntBirdLayer"},
    {"TipLayer", "PictureButton on FishingLayer"},
    {"TipLayer", "DigPurse on DigLayer"},
    {"TipLayer", "Button on AllianceLayer"},
    // An open instance's story hangs 20 units over the middle of its picture, and a boss's drops beside the strip.
    {"TipLayer", "Button on InstanceListLayer"},
    {"TipLayer", "Button on EstateWingLayer"},
    {"TipLayer", "TickBox on EstateWingLayer"},
    // A material's sources take the place of the composite NPC's dialog, and the travel board's rules hang from a
    // fixed point on the left of the board.
    {"MaterialSourcePanel", "WorkCell on EquipCompositeLayer"},
    {"TipLayer", "PictureButton on TravelLayer"},
};

bool isTip(const Node& node) {
    return dynamic_cast<const FloatingBox*>(&node) || dynamic_cast<const InfoPanel*>(&node);
}

void collect(const Node& node, std::vector<const Node*>& found) {
    if (!node.isVisible()) return;
    if (isTip(node)) {
        found.push_back(&node);
        return;
    }
    for (const Node* child : node.children()) collect(*child, found);
}

std::string nameOf(const Node& node) {
    std::string name = typeName(typeid(node));
    constexpr std::string_view PLACED = "ink::Placed<";
    if (name.starts_with(PLACED)) name = name.substr(PLACED.size(), name.size() - PLACED.size() - 1);
    for (const std::string_view prefix : {"ink::", "(anonymous namespace)::"}) {
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    }
    return name;
}

Rect unionOf(const Rect& one, const Rect& other) {
    if (one.empty()) return other;
    if (other.empty()) return one;
    const double x = std::min(one.x, other.x);
    const double y = std::min(one.y, other.y);
    return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
}

/// The shown parts under `node`, each cut to `clip` where something clips it.
void spread(const Node& node, const std::optional<Rect>& clip, Rect& frame) {
    if (!node.isVisible()) return;
    const Rect box = clip ? node.screenBounds().intersection(*clip) : node.screenBounds();
    frame = unionOf(frame, box);
    const std::optional<Rect> inner = node.clipsChildren() ? std::optional(clip ? box : node.screenBounds()) : clip;
    for (const Node* child : node.children()) spread(*child, inner, frame);
}

double gapBetween(const Rect& one, const Rect& other) {
    const double dx = std::max({one.x - other.right(), 0.0, other.x - one.right()});
    const double dy = std::max({one.y - other.top(), 0.0, other.y - one.top()});
    return std::hypot(dx, dy);
}

/// What `node` and its shown parts paint: their pictures and texts.
void paintedBy(const Node& node, Rect& painted) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node))
        painted = unionOf(painted, node.screenBounds());
    for (const Node* child : node.children()) paintedBy(*child, painted);
}

/// Whether `frame` lies over what the player sees of the control by more than the slack both ways: its pictures and
/// texts, or the touch itself where it paints nothing, as a bare area over a bar does.
bool covers(const Rect& frame, const TipOpener& opener) {
    if (opener.face.empty()) {
        const Point at = opener.touched;
        return at.x > frame.x + SLACK && at.x < frame.right() - SLACK && at.y > frame.y + SLACK &&
               at.y < frame.top() - SLACK;
    }
    const Rect common = frame.intersection(opener.face);
    return common.width > SLACK && common.height > SLACK;
}

std::string box(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

std::string describe(const Node& tip, const Rect& frame, const TipOpener& opener) {
    return fmt::format("{} at {}, opened by {} at {} touched at ({:.0f}, {:.0f})", nameOf(tip), box(frame),
                       opener.window, box(opener.control), opener.touched.x, opener.touched.y);
}

std::vector<const Node*> inDrawingOrder(const Node& node) {
    const std::vector<Node*> shown = node.children();
    std::vector<const Node*> children(shown.begin(), shown.end());
    std::ranges::stable_sort(children, {}, &Node::zOrder);
    return children;
}

/// Whether a picture, a text or a button under `node` lies at `location`: a bare frame that holds them is not seen.
bool holds(const Node& node, Point location) {
    if (!node.isVisible()) return false;
    const bool seen =
        dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node) || dynamic_cast<const Button*>(&node);
    if (seen && node.screenBounds().contains(location)) return true;
    return std::ranges::any_of(node.children(), [location](const Node* child) { return holds(*child, location); });
}

/// The last drawn of the shown buttons under `node` that hold `location`, as the player sees them on top.
void findControl(const Node& node, Point location, const Button*& found) {
    if (!node.isVisible()) return;
    if (const auto* button = dynamic_cast<const Button*>(&node); button && button->hitTest(location)) found = button;
    for (const Node* child : inDrawingOrder(node)) findControl(*child, location, found);
}

/// Whether the design of the screens puts `tip`, opened by `opener`, in a place of its own.
bool placedApart(const Node& tip, const TipOpener& opener) {
    const std::string name = nameOf(tip);
    return std::ranges::any_of(PLACED_APART, [&](const PlacedApart& placed) {
        if (placed.tip != name) return false;
        const std::string_view window = opener.window;
        return placed.opener.empty() || placed.opener == window ||
               (placed.opener.find(' ') == std::string_view::npos && window.starts_with(placed.opener) &&
                window.substr(placed.opener.size()).starts_with(" on "));
    });
}

}  // namespace

std::vector<const Node*> shownTips(const std::vector<const Node*>& roots) {
    std::vector<const Node*> found;
    for (const Node* root : roots) collect(*root, found);
    return found;
}

Rect frameOf(const Node& tip) {
    Rect frame;
    spread(tip, std::nullopt, frame);
    return frame;
}

TipOpener openerAt(const std::vector<const Node*>& roots, Point location) {
    TipOpener opener{location, Rect{location, {}}, {}, "the scene"};
    // The player touches the top branch of the scene there, such as a fight over the city: a button of a branch under
    // it is not what he sees.
    const Node* top = nullptr;
    for (const Node* root : roots) {
        for (const Node* branch : inDrawingOrder(*root)) {
            if (holds(*branch, location)) top = branch;
        }
    }
    const Button* control = nullptr;
    if (top) findControl(*top, location, control);
    if (top && !control) opener.window = "a touch on " + nameOf(*top);
    if (control) {
        opener.control = control->screenBounds();
        // Within the box that takes the touches: a figure's animation has room around it that shows nothing.
        paintedBy(*control, opener.face);
        opener.face = opener.face.intersection(opener.control);
        const Node* window = control;
        while (window->parent() && window->parent()->parent()) window = window->parent();
        opener.window = fmt::format("{} on {}", nameOf(*control), nameOf(*window));
    }
    return opener;
}

std::vector<std::string> tipScreenFaults(const Node& tip, const TipOpener& opener) {
    const Rect frame = frameOf(tip);
    const bool onScreen = frame.x >= -SLACK && frame.y >= -SLACK && frame.right() <= SCREEN.width + SLACK &&
                          frame.top() <= SCREEN.height + SLACK;
    if (onScreen) return {};
    return {describe(tip, frame, opener) + ", lies partly off the screen"};
}

std::vector<std::string> tipPlacementFaults(const Node& tip, const TipOpener& opener) {
    std::vector<std::string> faults = tipScreenFaults(tip, opener);
    if (placedApart(tip, opener)) return faults;
    const Rect frame = frameOf(tip);
    if (covers(frame, opener)) faults.push_back(describe(tip, frame, opener) + ", covers its control");
    const double gap = gapBetween(frame, opener.control);
    if (gap > TIP_REACH)
        faults.push_back(fmt::format("{}, stands {:.0f} from its control", describe(tip, frame, opener), gap));
    return faults;
}

}  // namespace ink::test
