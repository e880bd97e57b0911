/*
 * Shows one god hero to a page: his figure in the middle, his companion groups around it, and the
 * offer to recruit him once those groups are complete. inviteGodHeroResult clears the page node
 * and builds it again from the tables and the roster; the constructor, the arrows, heroesChanged
 * and onReturn all lead there. The page number lives outside the layer, so a reopened screen
 * starts at the page last shown. addGroup reports whether its group is complete, and those answers
 * decide whether addOffer runs.
 */
#include "game/screens/heroes/GodHeroLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/formulas/Attributes.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/heroes/HeroValues.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/state/Recruitment.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_herogroup.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Style.h"

namespace ink {
namespace {

// Pages count from 1 into this list, and the arrows take their limits from it, so another id here
// is another page.
const List<int> GOD_HEROES{100165, 100168, 100170};
/// Clockwise from the upper left.
const List<Point> GROUP_PLACES{{110, 236}, {370, 236}, {370, 96}, {110, 96}};
constexpr Point FIGURE = SCREEN_CENTER;
/// Under the tavern's purse.
constexpr int Z_PAGE = Z_WINDOW - 1;

int& pageIndex = runStore<int>(1);

/// A group's name, what it grants and whom it asks for, a line every 12 units. A touch anywhere closes it.
class GroupTip : public FloatingBox {
public:
    explicit GroupTip(const CompanionGroup& group) : lines(add().z(1)) {
        addLine({{group.name, Color::YELLOW}}, 9.5);
        addLine({{commonText("R_84"), Color::YELLOW}});
        for (const auto& [type, bonus] : group.attries) {
            // Chinese writes "攻击+ 4000" as the game always has; Vietnamese sets the sign on the number, "Công +4000".
            const std::string raise = writesWordsApart() ? joinWords({attrName(type), " +", bonus})
                                                         : fmt::format("{}+ {}", attrName(type), bonus);
            addLine({{raise, Color::WHITE}}, 8);
        }
        addLine({{commonText("R_85"), Color::YELLOW}});

        std::vector<TextRun> needed{{commonText("R_86"), Color::WHITE}};
        for (const int heroId : group.conditions) {
            // The caption is already the first run, so a separator goes between names but not
            // before the first one.
            if (needed.size() > 1) needed.push_back({"、", Color::WHITE});
            needed.push_back({summarizeHero(heroId).name, isHeroCollected(heroId) ? Color::GREEN : Color::RED});
        }
        addLine(std::move(needed));

        // The lines hang below their node's origin because the height is known only now. With two
        // bonuses and nothing wrapped there are six lines: depth is 72, the tip is 84 high, and
        // the node's origin goes to y 78.
        setSize({width + 2 * MARGIN, depth + 2 * MARGIN});
        lines->at(MARGIN, height() - MARGIN);
        add<DynamicScale9Sprite>("UI/ui_13_72.png", size()).anchored(Anchor::BottomLeft);
        closeOnAnyTouch();
    }

private:
    static constexpr double PITCH = 12, MARGIN = 6, WRAP = SCREEN.width / 2;

    void addLine(std::vector<TextRun> runs, double fontSize = 9) {
        Label& label = lines->add<Label>(std::move(runs), fontSize).aligned(Align::Left);
        // Measured before wrapping, to tell the extra rows apart. A line that grows from 11 to 22
        // high at depth 36 gets its middle at -36 - 6 - 5.5 = -47.5, and depth becomes 59.
        const double oneLine = label.height();
        if (label.width() > WRAP) label.wrapped(WRAP);
        // A line's middle sits half a pitch under the last one's; a wrapped line takes the room of its extra rows.
        const double extra = label.height() - oneLine;
        label.anchored(Anchor::Left).at(0, -depth - PITCH / 2 - extra / 2);
        depth += PITCH + extra;
        width = std::max(width, label.width());
    }

    Handle<Node> lines;
    double depth = 0, width = 0;
};

// Stretches one sprite from the figure to the group and centres it halfway, beneath both. A span
// of (30, 40) gives a length of 50, a middle at (15, 20) from the figure and a rotation of about
// -53 degrees.
void addChain(Node& page, Point corner) {
    const Point span = corner - FIGURE;
    auto& chain = page.add<DynamicSprite>("UI/ui_13_685.png").sized(span.length(), 3).at(FIGURE + span / 2).z(-1);
    chain.setRotation(-std::atan2(span.y, span.x) * 180 / std::numbers::pi);
}

}  // namespace

const ListedScreen<GodHeroLayer> listed;

void GodHeroLayer::show() {
    openScreen<GodHeroLayer>();
}

GodHeroLayer::GodHeroLayer() : TavernScreen("UI/ui_13_684.jpg", Z_PAGE), page(add<Node>()) {
    setTag(GODHERO_LAYER_TAG);
    addFootButton("UI/ui_7_185", SCREEN_CENTER.x, [this] { close(); });
    // Both arrows must exist before the first draw below, which enables or disables them.
    previous = addArrow("UI/ui_7_37", 26, -1);
    next = addArrow("UI/ui_7_38", SCREEN.width - 26, 1);

    inviteGodHeroResult();
    heroesChanged.connect(*this, [this] { inviteGodHeroResult(); });
}

Button& GodHeroLayer::addArrow(std::string_view art, double x, int step) {
    const auto turn = [this, step] {
        // The step is not checked here: each redraw disables the arrow that would lead off the
        // list.
        pageIndex += step;
        inviteGodHeroResult();
    };
    return add<PictureButton>(buttonPair(art), Size{30, 30}, turn).at(x, FIGURE.y);
}

void GodHeroLayer::onReturn() {
    inviteGodHeroResult();
    // Unless keepScroll was called since the last rebuild, this also returns the tavern's list to
    // its start.
    if (auto* tavern = findOpen<HeroPubLayer>()) tavern->updateHeroList();
}

void GodHeroLayer::inviteGodHeroResult() {
    // Set before the early return below, so that a page whose hero is not in the tables stays
    // empty but can still be left. On page 1 of 3, page 0 does not exist and page 2 does, so just
    // the next arrow works.
    previous->setEnabled(GOD_HEROES.contains(pageIndex - 1));
    next->setEnabled(GOD_HEROES.contains(pageIndex + 1));
    page->removeAllChildren();

    const int heroId = GOD_HEROES.at(pageIndex);
    const GodHeroConfig* god = g_herogroup.find(heroId);
    if (!god || !g_heroes.find(heroId)) return;

    addFigure(heroId);
    bool isUnsealed = true;
    // Stops at the first position that either list lacks. An incomplete group does not end the
    // loop, as the remaining ones must still be drawn; a god without groups counts as unsealed.
    for (int position = 1; GROUP_PLACES.contains(position) && god->groups.contains(position); ++position) {
        if (!addGroup(god->groups.at(position), GROUP_PLACES.at(position))) isUnsealed = false;
    }
    if (isUnsealed && !findOwnedHero(heroId)) addOffer(heroId);
}

void GodHeroLayer::addFigure(int heroId) {
    const bool isOwned = findOwnedHero(heroId) != nullptr;
    // The god is named by the card his figure opens.
    auto& figure = page->add<MoveNPC>().at(FIGURE);
    figure.setFlipX(true);
    figure.setGrey(!isOwned);

    if (isOwned) page->add<DynamicSprite>("UI/ui_4_245_1.png").at(FIGURE - Point{0, 30});

    // Created without a callback because the callback needs the button itself, from whose corner
    // the card hangs.
    auto& button = page->add<Button>(Size{70, 100}, nullptr).at(FIGURE);
    button.setOnTap([heroId, &button] { HeroDetailInfoLayer::show(heroId, &button, HeroDetailInfoLayer::Form::God); });
    // Until its frames have come, the figure's button covers about where it will stand; then the frame as drawn.
    const auto coverFrame = [button = Handle<Button>(button), scale = figure.scaleX()](const SpriteFrame& frame) {
        if (button) button->setSize(frame.size * scale);
    };
    figure.play(plainIdleAnimation(heroId), {.delay = 0.1, .onBuilt = coverFrame});
}

bool GodHeroLayer::addGroup(const CompanionGroup& group, Point place) {
    constexpr Size FRAME{66, 66};
    auto& frame = page->add<DynamicSprite>("UI/ui_13_682.png").sized(FRAME).at(place);
    frame.add<DynamicSprite>("UI/ui_13_683.jpg").sized(58, 58).at(FRAME.center());
    frame.add<DynamicSprite>(fmt::format("TaskHead/{}.png", group.head)).sized(55, 55).at(FRAME.center());
    // Both are held by reference: the group must be a lasting table entry, not a temporary, and
    // the frame goes with the same page as the button.
    const auto describe = [&group, &frame] { runningScene().add<GroupTip>(group).placeNear(frame); };
    page->add<Button>(FRAME, describe).at(place);

    const bool isComplete = std::ranges::all_of(group.conditions, isHeroCollected);
    if (!isComplete) {
        setGray(frame, true);
        addChain(*page, place);
    }
    return isComplete;
}

void GodHeroLayer::addOffer(int heroId) {
    page->add<RecruitButton>(heroId).at(FIGURE.x, 96);

    const RecruitTerms terms = recruitTerms(heroId);
    if (const std::optional<RecruitTokens>& tokens = terms.tokens) {
        const Color color = needColor(getCurrentItemCount(tokens->itemId()), tokens->count, Color::GREEN);
        page->add<IconLabel>(smallTokenIcon(tokens->id), std::to_string(tokens->count), 10, color)
            .at(FIGURE.x - 14, 74);
    }
    // Shown just while the level is lacking: with 30 required, a lead hero of 25 sees a red "LV.
    // 30", and one of 30 sees nothing.
    if (g_leadHero.level < terms.level) {
        page->add<Label>(fmt::format("LV. {}", terms.level), 10, Color::RED).at(FIGURE.x, 58);
    }
}

}  // namespace ink
