/*
 * Shows the chosen skill with its level, its sub-skills and the price of raising it, and acts on
 * the panel's buttons. loadSkillDetail() stores the hero, the skill, both levels and both prices,
 * and the buttons work from these stored values. A level-up button switches itself off when its
 * request goes out, and the next load decides whether it comes back. Questions keep the hero and
 * skill they were asked about, because the panel may be loaded with another skill while they
 * stand.
 */
#include "game/screens/skills/SkillDetailPanel.h"

#include <vector>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/skills.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/skills/SkillBadge.h"
#include "game/screens/skills/SubSkillInfoLayer.h"
#include "game/screens/skills/SubSkillLayer.h"
#include "game/state/HeroSummary.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_subSkill.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr int SUB_SKILLS = 3;
constexpr Point ICON{40, 214};
constexpr double SUB_SKILL_Y = 138, SUB_SKILL_PITCH = 59, FIRST_SUB_SKILL_X = 60;
constexpr double COST_Y = 72;
/// How far a cost line reaches on either side of its coin, and how high.
constexpr double COST_REACH = 44, COST_HEIGHT = 16;
/// The guide points at the level-up button here.
constexpr Point LEVEL_UP{97, 45};

const std::initializer_list<int> LEVEL_UP_GUIDE_STEPS{402, 553, 624};

}  // namespace

SkillDetailPanel::SkillDetailPanel() : Node(SIZE) {
    // The panel must note where a touch began before a sub-skill's button reacts to it.
    setTouchedBeforeChildren(true);
    add<DynamicSprite>("UI/ui_13_650.png").sized(SIZE).at(SIZE.center());
    title = add<Label>("", 14, TEXT_HEADING).at(SIZE.width / 2, 250);
    title->fitted(SIZE.width - 20);
    icon = add<Node>().at(ICON);
    levelLabel = add<Label>("", 11, Color::YELLOW).anchored(Anchor::Left).at(70, 226);
    description = add<Label>("", 10, TEXT_DESCRIPTION).anchored(Anchor::TopLeft).at(70, 216);
    description->boxed({156, 44}, Align::Left, VerticalAlign::Top);

    add<Label>(commonText("kunfu.subskill.des"), 11, TEXT_HEADING).anchored(Anchor::Left).at(12, 174).fitted(130);
    activateButton = addButton("kunfu.subskill.activate", {196, 174}, [this] { activate(); });
    subSkills = add<Node>();

    stepCost = addCostLine({LEVEL_UP.x, COST_Y});
    fastCost = addCostLine({180, COST_Y});
    needLevel = add<Label>("", 10, Color::RED).at(138, COST_Y);
    needLevel->fitted(SIZE.width - 20);
    forget = addButton("leave.kungfu.text", {32, LEVEL_UP.y}, [this] { deleteSkill(); });
    levelUp = addButton("kunfu.button.levelUp", LEVEL_UP, [this] { upLevelSkill(); });
    fastLevelUp = addButton("kunfu.button.fastLevelUp", {180, LEVEL_UP.y}, [this] { upLevelSkillFast(); });

    // Comes last, as it works on the labels, buttons and cost lines made above.
    clear();
}

// Returns false when the guide is at none of the level-up steps, and the caller then shows the
// current step its own way.
bool SkillDetailPanel::showLevelUpStep(Node& screen) const {
    if (!NewGuideLayer::isAt(LEVEL_UP_GUIDE_STEPS)) return false;
    // In the panel's own coordinates: from (97 - 44, 72 - 8) = (53, 64), 88 wide and 16 high. It
    // is turned into screen coordinates below, to match the button's bounds.
    const Rect costLine{{LEVEL_UP.x - COST_REACH, COST_Y - COST_HEIGHT / 2}, Size{2 * COST_REACH, COST_HEIGHT}};
    std::vector<Rect> keepClear{toScreenTransform()(costLine)};
    // The level notice is wider than the cost line it replaces, so its own bounds are kept clear
    // as well.
    if (needLevel->isVisible()) keepClear.push_back(needLevel->screenBounds());
    return NewGuideLayer::showCurrentStepBeside(screen, levelUp->screenBounds(), keepClear);
}

void SkillDetailPanel::clear() {
    skillId.reset();
    blank();
}

// Empties the display but leaves skillId, which loadSkillDetail() relies on for a skill that has
// no rules entry. The stored prices stay too, out of reach while the level-up buttons are off.
void SkillDetailPanel::blank() {
    name.clear();
    icon->removeAllChildren();
    subSkills->removeAllChildren();
    for (Label* label : {&*title, &*levelLabel, &*description}) label->setText("");
    for (Button* button : {&*forget, &*activateButton, &*levelUp, &*fastLevelUp}) button->setEnabled(false);
    for (const CostLine& line : {stepCost, fastCost}) line.line->setVisible(false);
    needLevel->setVisible(false);
}

// The texts and the coin hang on one node, so hiding that node hides the whole line.
SkillDetailPanel::CostLine SkillDetailPanel::addCostLine(Point place) {
    auto& line = add<Node>().at(place);
    line.add<Label>(commonText("common.label.cost"), 10, TEXT_PLAIN).anchored(Anchor::Right).at(-10, 0).fitted(34);
    line.add<DynamicSprite>(currencyPicture(ITEM_MONEY)).sized(14, 14).at(-3, 0);
    return {line, line.add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(5, 0)};
}

Button& SkillDetailPanel::addButton(std::string_view textKey, Point place, Button::Callback onTap) {
    return add<TextButton>(buttonTrio("UI/ui_7_19"), commonText(textKey), std::move(onTap), Size{62, 24}).at(place);
}

Claim SkillDetailPanel::onTouchBegan(const Touch& touch) {
    // Button callbacks are told no position, so the place is kept for the sub-skill info, which
    // opens there.
    touchStart = touch.location;
    return Claim::Pass;
}

void SkillDetailPanel::loadSkillDetail(int hero, int skill) {
    heroId = hero;
    skillId = skill;
    const LearntSkill* learnt = findLearntSkill(hero, skill);
    // A skill that the hero has not learnt is shown at level 0.
    level = learnt ? learnt->level : 0;
    heroLevel = getHeroLevel(hero);
    // Only a skill that some book teaches can be forgotten.
    forget->setEnabled(bookTeaching(skill).has_value());

    const SkillConfig* config = g_skillconfig.find(skill);
    if (!config) {
        // A skill that the rules lack shows no detail of its own, and none of the skill picked before it either: that
        // one's name would head the question that forgets this one, and its price would let this one be raised.
        const bool taught = forget->isEnabled();
        blank();
        forget->setEnabled(taught);
        return;
    }
    icon->removeAllChildren();
    icon->add<SkillBadge>(skill);
    name = config->name;
    // Kept as members because upLevelSkill() and the fast one check and quote them when tapped.
    cost = skillStepCost(*config, level);
    summedCost = skillLevelUpCost(*config, level, heroLevel);
    showCosts(level, heroLevel, cost, summedCost);

    title->setText(name);
    levelLabel->setText(fmt::format("LV.{}", level));
    description->setText(config->description);
    showSubSkills(hero, skill);
}

void SkillDetailPanel::showCosts(int skillLevel, int ofHero, double stepPrice, double summedPrice) {
    // A skill may rise only while it is below its hero's level. At 19 under a hero of 20 the
    // prices show; at 20 the notice asks for hero level 21.
    const bool canRise = skillLevel < ofHero;
    for (const CostLine& line : {stepCost, fastCost}) line.line->setVisible(canRise);
    needLevel->setVisible(!canRise);
    if (!canRise) {
        levelUp->setEnabled(false);
        fastLevelUp->setEnabled(false);
        // The saturating sum keeps the highest possible level from overflowing.
        needLevel->setText(
            joinWords({commonText("kunfu.text.needheroLevel"), std::to_string(saturatingAdd(skillLevel, 1))}));
        return;
    }
    // The fast level up too needs only the first step to be affordable.
    const bool affordable = holdsMoney(stepPrice);
    // With a step of 100, a sum of 900 and 300 in hand, both buttons are on and both prices
    // yellow, since the step alone decides.
    levelUp->setEnabled(affordable);
    fastLevelUp->setEnabled(affordable);
    stepCost.amount->setText(formatWhole(stepPrice));
    fastCost.amount->setText(formatWhole(summedPrice));
    for (const CostLine& line : {stepCost, fastCost}) line.amount->setColor(affordable ? Color::YELLOW : Color::RED);
}

void SkillDetailPanel::showSubSkills(int hero, int skill) {
    subSkills->removeAllChildren();
    const SubSkillConfig* master = g_subSkill.find(skill);
    // A skill without a sub-skill entry has nothing to activate, and its three places below show
    // the empty picture.
    activateButton->setEnabled(master != nullptr);
    for (int index = 1; index <= SUB_SKILLS; ++index) {
        // Sub-skills count from 1: the second stands at x = 60 + 59 = 119.
        const Point place{FIRST_SUB_SKILL_X + SUB_SKILL_PITCH * (index - 1), SUB_SKILL_Y};
        const SubSkill* sub = master ? master->subSkill.find(index) : nullptr;
        if (!sub) {
            subSkills->add<DynamicSprite>("UI/ui_4_203.png").sized(40, 40).at(place);
            // An empty place gets neither a button nor an arrow after it.
            continue;
        }
        const bool active = isSubSkillActive(hero, skill, index);
        auto& button = subSkills->add<Button>(QualityFrame::SIZE, nullptr).at(place);
        button.add<SkillBadge>(sub->id).at(QualityFrame::SIZE.center());
        // The ids are copied when the tile is built, while touchStart is read at the tap and so
        // gives the latest touch.
        button.setOnTap([this, subId = sub->id, hero, skill] {
            SubSkillInfoLayer::show(Anchor::BottomRight, touchStart, subId, hero, skill);
        });
        if (!active) {
            subSkills->add<Label>(commonText("onlineActivity.label.notAct"), 9, Color::RED)
                .at(place - Point{0, 28})
                .fitted(SUB_SKILL_PITCH - 4);
        }
        // The arrow lies half a pitch to the right, between this sub-skill and the next, so the
        // last has none. Its picture follows the sub-skill on its left.
        if (index < SUB_SKILLS) {
            subSkills->add<DynamicSprite>(active ? "UI/ui_4_190.png" : "UI/ui_4_191.png")
                .sized(16, 8)
                .at(place + Point{SUB_SKILL_PITCH / 2, 0});
        }
    }
}

void SkillDetailPanel::celebrate() {
    playEffectOnce(*icon, "Effect/1320023", 0.1);
}

void SkillDetailPanel::upLevelSkill() {
    // Checked again at the tap, because the money may have changed since the prices were drawn.
    if (skillId && level < heroLevel && holdsMoney(cost)) {
        // Queued before the request is sent, so that the asker is already in place when the answer
        // is handled.
        skillRequests.levelUps.queue(Asker(*this));
        send(Packet_C2S_SkillLevelUp{.hero_id = heroId, .skill_id = *skillId});
        // Stays off until the next load, so a second tap cannot ask again for the same level.
        levelUp->setEnabled(false);
    }
    // The guide's step completes even if no request went out, so a lack of money does not hold the
    // guide up.
    NewGuideLayer::completeIfAt(LEVEL_UP_GUIDE_STEPS);
}

void SkillDetailPanel::upLevelSkillFast() {
    if (!skillId) return;
    const auto rise = [this, hero = heroId, skill = *skillId] {
        // A reply that reloads the tab while the question stands may leave another skill on the panel: the price that
        // the question named was that of the skill it asked about, so the yes raises nothing else.
        if (hero != heroId || skill != skillId || level >= heroLevel || !holdsMoney(cost)) return;
        skillRequests.fastLevelUps.queue(Asker(*this));
        send(Packet_C2S_SkillFastLevelUp{.hero_id = hero, .skill_id = skill});
        fastLevelUp->setEnabled(false);
    };
    confirm(*this, commonText("R_30", formatWhole(summedCost)), rise);
    // The step completes once the question has been put, without regard to the answer.
    NewGuideLayer::completeIfAt(LEVEL_UP_GUIDE_STEPS);
}

void SkillDetailPanel::deleteSkill() {
    if (!skillId) return;
    // For a skill that the rules lack, `name` is empty and the question names none.
    const std::string question = joinWords({commonText("leave.kungfu.orNot"), name, commonText("return.res.kunfu")});
    // The answer acts on the copied hero and skill, so it forgets the one asked about even if the
    // panel has moved on.
    confirm(
        *this, question, [hero = heroId, skill = *skillId] { forgetSkill(hero, skill); }, yesOrNo());
}

void SkillDetailPanel::activate() {
    if (!skillId) return;
    // Copied first, because closing the hero window can take this panel and its members with it.
    const int hero = heroId, skill = *skillId;
    closeScreen<BaseLayer>();
    SubSkillLayer::show(hero, skill);
}

}  // namespace ink
