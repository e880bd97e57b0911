#include "game/screens/battle/NPCInfoNode.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/battle/BattleStage.h"
#include "game/state/BattleFigure.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Stacking.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr const char* BACKGROUND = "UI/ui_13_107.png";
constexpr double WIDTH = 135, MARGIN = 8, USUAL_HEIGHT = 56;
constexpr double FULL_ANGER = 100, DESCRIPTION_WIDTH = 125;
constexpr Color CAPTION{244, 255, 166}, LEVEL{255, 255, 208}, BUFF_NAME{255, 255, 45};

}  // namespace

InfoPanel::InfoPanel(double panelHeight) : Node({WIDTH, panelHeight}) {
    setAnchor(Anchor::Bottom);
    setZOrder(Z_INFO_PANEL);
    setTouchPriority(TOUCH_WINDOW);
    add<DynamicScale9Sprite>(BACKGROUND, size()).anchored(Anchor::BottomLeft);
    heading = add<Label>("", 9).anchored(Anchor::Left).at(MARGIN, panelHeight - 12);
    levelLabel = add<Label>("", 9).anchored(Anchor::Left).at(heading->position());
}

void InfoPanel::moveTo(Point place) {
    setPosition(
        {std::clamp(place.x, WIDTH / 2, SCREEN.width - WIDTH / 2), std::clamp(place.y, 0.0, SCREEN.height - height())});
    onMoved();
}

void InfoPanel::showHeading(const std::string& name, Color color, int level, std::string_view levelMark) {
    // The level stands 5 to the right of the name, and a long name shrinks to leave it room.
    constexpr double LEVEL_GAP = 5;
    levelLabel->setRuns({{fmt::format("{}{}", levelMark, level), LEVEL}});
    heading->setRuns({{name, color}});
    heading->fitted(WIDTH - 2 * MARGIN - LEVEL_GAP - levelLabel->width());
    levelLabel->setX(heading->bounds().right() + LEVEL_GAP);
}

Label& InfoPanel::addLine(double y) {
    return add<Label>("", 9).anchored(Anchor::Left).at(MARGIN, y).fitted(WIDTH - 2 * MARGIN);
}

InfoPanel::Meter InfoPanel::addMeter(std::string_view key, const std::string& fill, double y) {
    constexpr Size BAR{80, 9};
    const Point middle{WIDTH - MARGIN - BAR.width / 2, y};
    add<Label>(commonText(key), 9, CAPTION).anchored(Anchor::Left).at(MARGIN, y).fitted(37);
    return {add<PictureBar>("UI/ui_4_74.png", fill, BAR).at(middle), add<Label>("", 8).at(middle).fitted(BAR.width)};
}

void InfoPanel::Meter::show(double value, double maximum, std::string_view text) const {
    bar->update(value, maximum);
    numbers->setText(text);
}

Claim InfoPanel::onTouchBegan(const Touch& touch) {
    if (!hitTest(touch.location)) return Claim::Pass;
    grip = touch.location - position();
    return Claim::Swallow;
}

void InfoPanel::onTouchMoved(const Touch& touch) {
    moveTo(touch.location - grip);
}

NPCInfoNode::NPCInfoNode() : InfoPanel(USUAL_HEIGHT) {
    life = addMeter("battle.label.life", "UI/ui_4_75.png", 28);
    anger = addMeter("battle.label.anger", "UI/ui_4_76.png", 13);
    buffBox = add();
}

void NPCInfoNode::switchTo(const BattleFigure& fighter) {
    switched = true;
    update(fighter);
}

void NPCInfoNode::update(const BattleFigure& fighter) {
    showHeading(fighter.name, qualityColor(fighter.quality), fighter.level, switched ? "lv" : "Lv");
    life.show(fighter.life, fighter.max_life, fmt::format("{}/{}", fighter.life, fighter.max_life));
    anger.show(fighter.anger, FULL_ANGER, std::to_string(fighter.anger));
    listBuffs(fighter);
}

void NPCInfoNode::listBuffs(const BattleFigure& fighter) {
    // The texts start 12 below the box's top. The box keeps its usual height until the texts alone are taller than
    // it, and then grows to their height and 18 more.
    constexpr double TOP_MARGIN = 12, GROWN_MARGINS = 18, LINE_GAP = 2;
    buffBox->removeAllChildren();
    buffBoxHeight = 0;
    auto& lines = buffBox->add().z(1);
    double y = 0;
    const auto stack = [&](Label& line) {
        line.anchored(Anchor::TopLeft).at(MARGIN, y);
        y -= line.height() + LINE_GAP;
    };
    for (const auto& [id, buff] : fighter.buff) {
        if (!buff.icon) continue;
        const double top = y;
        Label& name = lines.add<Label>(buff.name, 12, BUFF_NAME).fitted(78);
        stack(name);
        // Two blanks apart from the name in either edition: they set the rounds off from it, and are no space
        // between words that the edition's joining would make one.
        lines.add<Label>("  " + joinWords({buff.count, " ", commonText("battle.label.round")}), 9)
            .anchored(Anchor::Left)
            .at(name.bounds().right(), top - name.height() / 2);
        for (const std::string& line : buff.info) stack(lines.add<Label>(line, 10).wrapped(DESCRIPTION_WIDTH));
    }
    if (y == 0) return;

    const double textHeight = -y - LINE_GAP;
    const double boxHeight = textHeight > USUAL_HEIGHT ? textHeight + GROWN_MARGINS : USUAL_HEIGHT;
    // Only the thin frame keeps its size as the box grows.
    buffBox->add<DynamicScale9Sprite>(BACKGROUND, Size{WIDTH, boxHeight})
        .anchored(Anchor::BottomLeft)
        .setStretchedPart({2, 2, 130, 52});
    lines.setY(boxHeight - TOP_MARGIN);
    buffBoxHeight = boxHeight;
    onMoved();
}

void NPCInfoNode::onMoved() {
    // Over the panel's top left corner; a panel at the top of the window, where the box would be cut off, has it below
    // instead. The box follows the panel as it is dragged.
    if (buffBoxHeight == 0) return;
    const bool fitsAbove = position().y + height() + buffBoxHeight <= SCREEN.height;
    buffBox->setY(fitsAbove || buffBoxHeight > position().y ? height() : -buffBoxHeight);
}

PetInfoNode::PetInfoNode() : InfoPanel(72) {
    speed = addLine(44);
    skill = addLine(29);
    action = addMeter("pet.label.actionValue", "UI/ui_4_76.png", 13);
}

void PetInfoNode::update(const BattlePet& pet) {
    showHeading(pet.name, pet.color, pet.level);
    speed->setRuns({{withPlainColon(commonText("ATTR_5")), CAPTION}, {std::to_string(pet.speed), Color::GREEN}});
    skill->setRuns({{commonText("pet.label.skill"), CAPTION},
                    {fmt::format("{} Lv{}", pet.skill_name, pet.skill_lvl), Color::GREEN}});
    action.show(pet.value, pet.max_value, fmt::format("{}/{}", pet.value, pet.max_value));
}

}  // namespace ink
