/*
 * Draws the two panels about the heart method a hero wears: one with the points, the emblem and
 * its ring of marks, the other with the texts. Neither panel watches the stores, so the owner has
 * to call in after each change: a full redraw through showUI and show, or showUpdate after a
 * practise. The buttons of the first panel do nothing but run the callbacks handed to it, and the
 * points are read from g_leadHero at each refresh. The second panel keeps a copy of the method it
 * was last given, from which its popup is built on demand. Every name, value and step comes from
 * the g_xinfa table.
 */
#include "game/screens/xinfa/XinfaPanels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "game/formulas/Attributes.h"
#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/heartMethods.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_heroes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The centre of the ring as well as of the emblem. 88 is half the panel's width, and with the
// radius of 58 the marks lie between y 74 and y 190, under the points line at 216.
constexpr Point SLOT{88, 132};
constexpr double RING_RADIUS = 58;
// Steps 11 to 20 reuse the ten marks of steps 1 to 10, drawn at this size with their own
// animation.
constexpr double SECOND_TIER_SCALE = 0.77;
constexpr double FRAME_SECONDS = 0.1;
constexpr int MARK_TAG = 1;

/// Attack is attribute 0 and defence 2.
double valueAt(const HeartMethodConfig& method, int attribute, int level) {
    // Either lookup may find nothing: a method without the attribute, or without a row for the
    // level, reads as 0.
    const List<double>* totals = method.skil.find(attribute);
    const double* total = totals ? totals->find(level) : nullptr;
    return total ? *total : 0;
}

std::string nameLine(const HeartMethodConfig& method, int level) {
    return joinWords({method.name, " ", commonText("xinfa.label.di", level)});
}

/// The attribute's name and its value, with no sign between them: "破防伤害400", "xuyên giáp 400".
std::string triggerText(const HeartMethodStep& step) {
    return joinWords({attrName(step.type), heartMethodValueText(step.val)});
}

/// A rate as a whole percentage, rounded: 0.29 is kept as a little less than that, and floored it would read 28%.
std::string percentText(double rate) {
    return fmt::format("{:.0f}%", rate * 100);
}

/// The detail popup writes its steps by their attribute: the attack and defence rates as percentages, the others whole.
std::string detailValueText(const HeartMethodStep& step) {
    // The type decides here, not the value as in heartMethodValueText: a rate of exactly 1 reads
    // 100% in the popup, where the other function would write it as a whole number.
    const bool isRate = step.type == ATTR_ATK_PER || step.type == ATTR_DEF_PER;
    return isRate ? percentText(step.val) : formatWhole(step.val);
}

/// Mark 1 at the top, the others clockwise.
Point markPlace(int mark) {
    // Angles run anticlockwise, so the turn is subtracted. Mark 1 stands at 90 degrees, which is
    // (88, 190); mark 2 at 54 degrees; mark 6 at -90 degrees, which is (88, 74).
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * (mark - 1) / XinfaCultivation::MARKS;
    return SLOT + Point{RING_RADIUS * std::cos(angle), RING_RADIUS * std::sin(angle)};
}

// The line starts empty and the caller sets its text on the returned label. The fit to 192 leaves
// 10 free on both sides.
Label& addLine(Node& panel, double y, Color color = TEXT_PLAIN, double fontSize = 9) {
    return panel.add<Label>("", fontSize, color).at(10, y).anchored(Anchor::Left).fitted(XinfaTips::SIZE.width - 20);
}

}  // namespace

std::array<std::string, 2> heartMethodStepTip(int level, const HeartMethodStep& step) {
    // The two runs are spaced as one line but returned apart, because createUpdateTip gives each
    // its own colour.
    std::vector<std::string> runs{commonText("xinfa.label.xinfaTip", level), uncapitalized(triggerText(step))};
    spaceWords(runs);
    return {runs[0], runs[1]};
}

std::string heartMethodValueText(double value) {
    // The value alone decides: 400 equals its floor and reads whole, while 0.05 does not and reads
    // 5%.
    if (value == std::floor(value)) return formatWhole(value);
    return percentText(value);
}

// Lays out the fixed parts only. The texts are empty and no emblem or mark plays until showUI has
// run.
XinfaCultivation::XinfaCultivation(Actions wanted) : Node(SIZE), actions(std::move(wanted)) {
    addBacking(*this, "UI/ui_13_237.png");
    add<DynamicSprite>("UI/101.png").at(SIZE.width / 2, 236);
    xiuwei = add<Label>("", 10, Color::YELLOW).at(SIZE.width / 2, 216).fitted(SIZE.width - 16);
    // The slot doubles as the button that takes the method off, so showUI enables it only while
    // there is one to take off.
    slot = add<PictureButton>(ButtonArt{"UI/ui_13_3.png"}, Size{64, 64}, [this] { actions.takeOff(); }).at(SLOT);
    emblem = slot->add<DynamicActionSprite>().at(slot->size().center());
    for (int mark = 1; mark <= MARKS; ++mark) {
        // The plate under a mark stays visible always; the animated sprite on it is what lightMark
        // shows and showUI hides.
        Node& place = add<DynamicSprite>("UI/ui_13_413.png").at(markPlace(mark));
        marks.at(mark - 1) = place.add<DynamicActionSprite>().at(place.size().center()).tagged(MARK_TAG);
    }
    advancement = add<PictureButton>(ButtonArt{"UI/ui_7_124_1.png"}, Size{30, 30}, [this] {
                      actions.openAdvancement();
                  }).at(SIZE.width - 20, 200);
    once = add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{64, 24}, [this] { actions.practiseOnce(); })
               .at(46, 46)
               .withPicture("UI/107.png");
    ten = add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{64, 24}, [this] { actions.practiseTen(); })
              .at(130, 46)
              .withPicture("UI/523.png");
    needOnce = add<Label>("", 7, Color::YELLOW).at(46, 24).fitted(82);
    needTen = add<Label>("", 7, Color::YELLOW).at(130, 24).fitted(82);
}

// Clears everything before it draws, since the hero shown before may have had more steps lit than
// this one.
void XinfaCultivation::showUI(const OwnedHeartMethod* worn) {
    emblem->stop();
    emblem->setVisible(false);
    for (const auto& mark : marks) mark->stop(), mark->setVisible(false);
    slot->setEnabled(false);
    // Comes before the return below, so that the points are up to date and the practise buttons
    // off for a hero who wears nothing.
    changeFeichu(worn);
    const HeartMethodConfig* method = worn ? g_xinfa->find(worn->id) : nullptr;
    if (!method) return;

    slot->setEnabled(true);
    emblem->setVisible(true);
    emblem->play(heartMethodAnimation(*method, HeartMethodLook::Worn, worn->lvl), {.delay = FRAME_SECONDS});
    // The division drops a step that is only begun. Steps are lit in rising order because a mark
    // is shared by two of them: at step 13, mark 3 first gets the look of step 3 and then that of
    // step 13.
    for (int step = 1; step <= worn->lvl / HEART_METHOD_LEVELS_PER_STEP; ++step) lightMark(step, *method, false);
}

// Builds on what showUI has drawn for the same method: it lights marks but puts none out.
void XinfaCultivation::showUpdate(const OwnedHeartMethod& worn, bool isMultiple) {
    const HeartMethodConfig* method = g_xinfa->find(worn.id);
    if (!method) return;
    const int reached = worn.lvl / HEART_METHOD_LEVELS_PER_STEP;
    if (isMultiple) {
        // Several levels at once can pass over more than one step, so all marks up to the current
        // step are lit again, and only the highest one bursts. A single level can only complete a
        // step when it is a multiple of the step length.
        for (int step = 1; step <= reached; ++step) lightMark(step, *method, step == reached);
    } else if (worn.lvl % HEART_METHOD_LEVELS_PER_STEP == 0) {
        lightMark(reached, *method, true);
    }
    if (const HeartMethodStep* step = heartMethodStepReachedAt(*method, worn.lvl)) createUpdateTip(worn.lvl, *step);
    // Only a new level of exactly 55 changes the emblem here; a full redraw shows the second tier above 50.
    if (worn.lvl == 55)
        emblem->play(heartMethodAnimation(*method, HeartMethodLook::Worn, worn.lvl), {.delay = FRAME_SECONDS});
    playEffectOnce(*this, "Effect/xfts", FRAME_SECONDS).at(SLOT);
    // Turns the practise buttons on again after disablePractise, but only if the practise request
    // has stopped waiting by now. The caller must therefore settle the request first.
    changeFeichu(&worn);
}

void XinfaCultivation::createUpdateTip(int level, const HeartMethodStep& step) {
    constexpr double RISE = 30, MARGIN = 4;
    // Subtracting 1 before the remainder and adding it after keeps step 10 on mark 10 and brings
    // step 11 back to mark 1. The level must have reached at least the first step.
    const int mark = (level / HEART_METHOD_LEVELS_PER_STEP - 1) % MARKS + 1;
    const auto [reached, attribute] = heartMethodStepTip(level, step);
    auto& tip = add<Label>(std::vector<TextRun>{{reached, Color::GREEN}, {attribute, Color::YELLOW}}, 9).z(2);
    // At most 168 wide. The clamp below depends on it: at half of that, 84, its two bounds meet at
    // x 88, and a wider tip would put them in the wrong order.
    tip.fitted(SIZE.width - 2 * MARGIN);
    // Beside its mark, but inside the panel, and rising no higher than just under the cultivation points, or under the
    // advancement button when it reaches that far: a mark at the rim of the ring would otherwise carry the line out
    // over the hero list or onto the points.
    const Point place = markPlace(mark);
    // A tip 100 wide at mark 3, whose x is about 143, is moved left to 122, so that its right edge
    // ends 4 short of the panel's.
    const double half = tip.size().width / 2, x = std::clamp(place.x, MARGIN + half, SIZE.width - MARGIN - half);
    // The height at which the top of the tip just touches the bottom of the points line, both
    // being placed by their centres.
    double ceiling = xiuwei->position().y - (xiuwei->size().height + tip.size().height) / 2;
    if (const Rect button = advancement->bounds(); x + half > button.x)
        ceiling = std::min(ceiling, button.y - tip.size().height / 2);
    const double y = std::min(place.y, ceiling);
    tip.at(x, y);
    // With a ceiling of 205, the tip at mark 1 starts at 190 and rises 15, while the one at mark 6
    // starts at 74 and rises the full 30. A tip that starts at the ceiling stays there. It removes
    // itself after its pause, so no handle to it is kept.
    tip.run(sequence(moveBy(0.7, {0, std::clamp(ceiling - y, 0.0, RISE)}), delay(0.5), removeSelf()));
}

void XinfaCultivation::lightMark(int step, const HeartMethodConfig& method, bool burst) {
    // Step 0, from a level below the first step, is ignored here, so callers need not test for it,
    // and the index below stays within the ten marks.
    if (step < 1 || step > 2 * MARKS) return;
    const bool secondTier = step > MARKS;
    DynamicActionSprite& mark = *marks.at((secondTier ? step - MARKS : step) - 1);
    mark.setVisible(true);
    // Set for both tiers, because the sprite may still have the scale of the other one.
    mark.setScale(secondTier ? SECOND_TIER_SCALE : 1);
    mark.play(heartMethodAnimation(method, secondTier ? HeartMethodLook::AdvancedMark : HeartMethodLook::Mark),
              {.delay = FRAME_SECONDS});
    // The burst goes on the plate rather than on the mark, so the smaller scale of the second tier
    // does not shrink it.
    if (burst) playEffectOnce(*mark.parent(), "Effect/xfdr", FRAME_SECONDS).at(mark.position());
}

void XinfaCultivation::changeFeichu(const OwnedHeartMethod* worn) {
    xiuwei->setText(joinWords({commonText("xinfa.label.xiuwei"), "：", std::to_string(g_leadHero.xiuwei)}));
    showNeeds(worn);
}

void XinfaCultivation::disablePractise() {
    once->setEnabled(false);
    ten->setEnabled(false);
}

// Switches off and empties first, so each early return leaves both buttons disabled.
void XinfaCultivation::showNeeds(const OwnedHeartMethod* worn) {
    disablePractise();
    needOnce->setText("");
    needTen->setText("");
    if (!worn) return;
    if (worn->lvl >= HEART_METHOD_TOP_LEVEL) {
        for (Label* line : {needOnce.get(), needTen.get()}) {
            line->setText(commonText("xinfa.label.maxXinfa"));
            line->setColor(Color::RED);
        }
        return;
    }
    const int oneCost = practiseCost(worn->id, worn->lvl, worn->lvl + 1);
    // The ten-times button covers as many levels as tenPracticeLevels allows from here, and its
    // price is for exactly that span.
    const int tenCost = practiseCost(worn->id, worn->lvl, worn->lvl + tenPracticeLevels(worn->lvl));
    // One practise waits at a time, whichever hero's it is: another hero picked meanwhile may not send his, so his
    // buttons stay off until the answer, which refreshes them with the points.
    const bool free = !heartMethodRequests.practise.isWaiting();
    // Each button is judged by its own price: with 500 points and prices of 100 and 1200, the
    // first is on and the second off.
    once->setEnabled(free && g_leadHero.xiuwei >= oneCost);
    ten->setEnabled(free && g_leadHero.xiuwei >= tenCost);
    needOnce->setText(joinWords({commonText("xinfa.label.needXiuwei"), std::to_string(oneCost)}));
    needTen->setText(joinWords({commonText("xinfa.label.needXiuwei"), std::to_string(tenCost)}));
    // The lines may still be red from a method at the top level.
    needOnce->setColor(Color::YELLOW);
    needTen->setColor(Color::YELLOW);
}

XinfaTips::XinfaTips(std::function<void()> getXiuwei) : Node(SIZE) {
    for (Handle<Node>* panel : {&shortPanel, &longPanel}) {
        *panel = add<Node>(SIZE);
        addBacking(**panel, "UI/ui_13_237.png");
    }
    // The texts have a node of their own in each panel, so that the fill methods can remove all
    // its children and leave the backing and the buttons alone.
    shortText = shortPanel->add<Node>(SIZE);
    longText = longPanel->add<Node>(SIZE);
    shortPanel->add<PictureButton>(buttonPair("UI/ui_4_36"), Size{20, 20}, [this] { showLong(true); })
        .at(SIZE.width - 14, 14)
        .setRotation(90);
    longPanel->add<PictureButton>(buttonPair("UI/ui_4_36"), Size{20, 20}, [this] { showLong(false); })
        .at(SIZE.width - 14, 14)
        .setRotation(-90);
    detailButton = longPanel->add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{64, 24}, [this] { toggleDetail(); })
                       .at(46, 18)
                       .withPicture("UI/106.png");
    longPanel->add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{64, 24}, std::move(getXiuwei))
        .at(118, 18)
        .withPicture("UI/105.png");
    // Lies to the left of this panel. The size is provisional: buildDetail sets it from the rows.
    detail = add<Node>(Size{200, 150}).at(-196, 20).z(1).visible(false);
    setVisible(false);
}

// An open popup is closed first, since its rows belong to the previous method or level.
void XinfaTips::show(const OwnedHeartMethod* worn, int heroId) {
    hideDetail();
    // A copy, because the popup is built at a later touch, when the caller's pointer may no longer
    // be good.
    shown = worn ? std::optional(*worn) : std::nullopt;
    const HeartMethodConfig* method = worn ? g_xinfa->find(worn->id) : nullptr;
    setVisible(method != nullptr);
    if (!method) return;
    fillShort(*method, worn->lvl);
    fillLong(*method, worn->lvl, heroId);
    // The player's choice of short or long carries over from one hero to the next.
    showLong(longShown);
}

void XinfaTips::showLong(bool isLong) {
    longShown = isLong;
    shortPanel->setVisible(!isLong);
    longPanel->setVisible(isLong);
}

void XinfaTips::hideDetail() {
    detail->setVisible(false);
}

void XinfaTips::fillShort(const HeartMethodConfig& method, int level) {
    Node& panel = *shortText;
    panel.removeAllChildren();
    addLine(panel, 180, qualityColor(method.quality), 11).setText(nameLine(method, level));
    addLine(panel, 158)
        .setText(joinWords({commonText("xinfa.label.attack"), formatWhole(valueAt(method, ATTR_ATK, level))}));
    addLine(panel, 140)
        .setText(joinWords({commonText("xinfa.label.defend"), formatWhole(valueAt(method, ATTR_DEF, level))}));
    panel.add<DynamicSprite>("UI/103.png").at(SIZE.width / 2, 116);
    // At the top level there is no next row to read, so a notice takes the place of the next
    // values.
    if (level >= HEART_METHOD_TOP_LEVEL) {
        addLine(panel, 92, Color::RED).setText(commonText("xinfa.label.maxXinfa"));
        return;
    }
    addLine(panel, 92).setText(
        joinWords({commonText("xinfa.label.attack"), formatWhole(valueAt(method, ATTR_ATK, level + 1))}));
    addLine(panel, 74).setText(
        joinWords({commonText("xinfa.label.defend"), formatWhole(valueAt(method, ATTR_DEF, level + 1))}));
}

void XinfaTips::fillLong(const HeartMethodConfig& method, int level, int heroId) {
    Node& panel = *longText;
    panel.removeAllChildren();
    const HeroConfig* hero = g_heroes.find(heroId);
    // The lead hero goes by the player's own role name, the others by the name in the hero table;
    // an id unknown to the table gives an empty name.
    const std::string learner = heroId == g_leadHero.hero_id ? g_leadHero.rolename : hero ? hero->name : "";
    addLine(panel, 184, qualityColor(method.quality), 11).setText(nameLine(method, level));
    panel.add<Label>(method.desc, 8, TEXT_DESCRIPTION).at(10, 166).anchored(Anchor::TopLeft).wrapped(SIZE.width - 20);
    addLine(panel, 136).setText(joinWords({commonText("xinfa.label.learner"), learner}));
    addLine(panel, 120)
        .setText(joinWords({commonText("xinfa.label.attack"), formatWhole(valueAt(method, ATTR_ATK, level)), "  ",
                            commonText("xinfa.label.defend"), formatWhole(valueAt(method, ATTR_DEF, level))}));
    if (level >= HEART_METHOD_TOP_LEVEL) {
        addLine(panel, 88, Color::RED).setText(commonText("xinfa.label.maxXinfa"));
        return;
    }
    addLine(panel, 104, Color::GREEN)
        .setText(joinWords({commonText("xinfa.label.next"), "：", commonText("xinfa.label.attack"),
                            formatWhole(valueAt(method, ATTR_ATK, level + 1)), "  ", commonText("xinfa.label.defend"),
                            formatWhole(valueAt(method, ATTR_DEF, level + 1))}));
    // When no further step is found, the row is left out.
    if (const HeartMethodStep* next = nextHeartMethodStep(method, level))
        addLine(panel, 86, Color::YELLOW)
            .setText(joinWords({commonText("xinfa.label.level", next->level), triggerText(*next)}));
}

void XinfaTips::toggleDetail() {
    const HeartMethodConfig* method = shown ? g_xinfa->find(shown->id) : nullptr;
    // Closing an open popup and having no method to show end the same way.
    if (!method || detail->isVisible()) return hideDetail();
    buildDetail(*method, shown->lvl);
    detail->setVisible(true);
}

void XinfaTips::buildDetail(const HeartMethodConfig& method, int level) {
    constexpr int PLAIN_STEPS = 10;
    constexpr double ROW = 11, MARGIN = 10, FONT = 8;
    Node& box = *detail;
    // Takes away the old backing too; it is added again below, at the new size.
    box.removeAllChildren();

    // A row for each of the first ten steps; the second-tier form of a step takes its row once it is active.
    std::vector<Handle<Label>> lines;
    // Rows are only collected here. Their places depend on the box's height, which is known once
    // all of them exist.
    const auto line = [&](std::string text, double fontSize, Color color) -> Label& {
        Label& label = box.add<Label>(std::move(text), fontSize, color).anchored(Anchor::Left);
        lines.emplace_back(label);
        return label;
    };
    line(commonText("xinfa.label.xinfaAttr"), 9, TEXT_HEADING);
    line(joinWords({commonText("xinfa.label.attack"), formatWhole(valueAt(method, ATTR_ATK, level)), "  ",
                    commonText("xinfa.label.defend"), formatWhole(valueAt(method, ATTR_DEF, level))}),
         FONT, TEXT_PLAIN);
    line(commonText("xinfa.label.ativateAttr"), 9, TEXT_HEADING);
    const int active = level / HEART_METHOD_LEVELS_PER_STEP;
    for (int step = 0; step < PLAIN_STEPS; ++step) {
        // The table counts steps from 0, so key 2 is step 3, and key 12 its second-tier form, step
        // 13. That form replaces the plain row once 13 steps are active. Keys missing from the
        // table get no row.
        const HeartMethodStep* plain = method.trigger.find(step);
        if (!plain) continue;
        const HeartMethodStep* advanced = method.trigger.find(step + PLAIN_STEPS);
        if (advanced && step + PLAIN_STEPS + 1 <= active) {
            line(joinWords({attrName(advanced->type), commonText("xinfa.label.yijinjie"), detailValueText(*advanced)}),
                 FONT, Color::GREEN);
        } else {
            line(joinWords({attrName(plain->type), detailValueText(*plain)}), FONT,
                 step + 1 <= active ? Color::YELLOW : TEXT_PLAIN);
        }
    }

    // As wide as its widest row.
    double widest = 0;
    for (const auto& label : lines) widest = std::max(widest, label->size().width);
    // Thirteen rows, the three fixed ones and ten steps, make a height of 11 * 13 + 10 = 153.
    const Size size{widest + 2 * MARGIN, ROW * static_cast<double>(lines.size()) + MARGIN};
    box.setSize(size);
    // Added after the rows, so it needs the lower z to lie behind them.
    addBacking(box, "UI/ui_13_237.png").z(-1).setOpacity(220);
    // The centre of the top row. In a box 153 high it is 142.5, and the thirteenth row ends up at
    // 10.5, as far from the bottom as the first is from the top.
    double y = size.height - MARGIN / 2 - ROW / 2;
    for (const auto& label : lines) {
        label->at(MARGIN, y);
        y -= ROW;
    }
}

}  // namespace ink
