#include "game/screens/instances/InstanceWidgets.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/tables/xml_copy.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/engine/ScrollView.h"

namespace ink {

HeadedWell::HeadedWell(Size size, std::string_view heading) : DynamicScale9Sprite("UI/instance_well.png", size) {
    setAnchor(Anchor::BottomLeft);
    label = add<Label>(heading, 11, TEXT_HEADING)
                .at(size.width / 2, size.height - HEADING_HEIGHT / 2 - 1)
                .fitted(size.width - 16);
}

InstanceTile::InstanceTile(const CopyConfig& copy, int level, Callback onTap, Color levelColor)
    : Button(std::move(onTap)) {
    constexpr Size NAME{65, 24};
    addFace<DynamicSprite>(Face::Normal, fmt::format("InstanceListIcon/{}.png", copy.background), SIZE);
    setSize(SIZE);
    add<ColorLayer>(Color::BLACK.withAlpha(170)).sized(SIZE.width, NAME.height + 2);
    add<ColorLayer>(Color::BLACK.withAlpha(170)).sized(32, 15).at(SIZE.width - 32, SIZE.height - 15);
    add<Label>(copy.Name, 9, TEXT_PLAIN).at(SIZE.width / 2, NAME.height / 2 + 2).boxed(NAME);
    add<DynamicSprite>("UI/instance_tile_edge.png").sized(SIZE).at(SIZE.center());
    add<Label>(fmt::format("Lv.{}", level), 9, levelColor)
        .anchored(Anchor::TopRight)
        .at(SIZE.width - 4, SIZE.height - 3);
}

Node& addRowPlate(Node& parent, Size size, Point topLeft, const std::string& picture) {
    return parent.add<DynamicScale9Sprite>(picture, size).anchored(Anchor::TopLeft).at(topLeft);
}

namespace {

void addHangUpTitle(Node& panel, std::string_view key, double y) {
    panel.add<Label>(joinWords({commonText(key), ":"}), 10, TEXT_DESCRIPTION)
        .anchored(Anchor::Left)
        .at(HANG_UP_LEFT, y)
        .fitted(HANG_UP_VALUES - HANG_UP_LEFT - 3);
}

}  // namespace

Label& addHangUpField(Node& panel, std::string_view key, double y, double valueWidth) {
    addHangUpTitle(panel, key, y);
    return panel.add<Label>("", 10).anchored(Anchor::Left).at(HANG_UP_VALUES, y).fitted(valueWidth);
}

CountdownLabel& addHangUpClock(Node& panel, std::string_view key, double y, double valueWidth) {
    addHangUpTitle(panel, key, y);
    auto& value = panel.add<CountdownLabel>(Countdown{}, 10);
    value.setText("");
    value.anchored(Anchor::Left).at(HANG_UP_VALUES, y).fitted(valueWidth);
    return value;
}

HangUpCount addHangUpCount(Node& panel, double y, std::function<int()> most, std::function<void()> onMax,
                           const ButtonArt& maxArt) {
    addHangUpField(panel, "battle.label.times", y, 1);
    HangUpCount count;
    count.box =
        panel.add<CountField>(Size{56, 18}, 4).anchored(Anchor::Left).at(HANG_UP_VALUES, y).between(0, std::move(most));
    count.maxButton =
        panel.add<TextButton>(maxArt, commonText("common.label.max"), std::move(onMax), HANG_UP_SMALL_BUTTON)
            .anchored(Anchor::Right)
            .at(HANG_UP_RIGHT, y);
    return count;
}

void HangUpCount::openChoices(Node& panel, Size size, double top, double lineHeight, double leastHeight,
                              const Choices& offered, double left) {
    const Size line{size.width, lineHeight};
    box->setVisible(false);
    maxButton->setEnabled(false);
    choices = panel.add<ColorLayer>(Color::BLACK.withAlpha(200)).sized(size).at(left, top - size.height);
    auto& list = choices->add<ScrollView>(size);
    double lineTop = std::max(leastHeight, static_cast<double>(std::ssize(offered)) * line.height);
    list.setContentSize({size.width, lineTop});
    for (const auto& [text, onTap] : offered) {
        list.content().add<WordButton>(text, 10, TEXT_PLAIN, onTap, line).anchored(Anchor::TopLeft).at(0, lineTop);
        lineTop -= line.height;
    }
}

void HangUpCount::closeChoices() {
    if (!choices) return;
    choices->removeFromParent();
    box->setVisible(true);
    maxButton->setEnabled(true);
}

void HangUpCount::setEnabled(bool enabled) {
    box->setEnabled(enabled);
    maxButton->setEnabled(enabled);
}

void addHangUpHelp(Node& panel, std::string_view stem, double left, double top, Size line) {
    constexpr int LINES = 3;
    for (int number = 1; number <= LINES; ++number) {
        panel.add<Label>(joinWords({number, ".", numberedText(stem, number)}), 9, TEXT_DESCRIPTION)
            .anchored(Anchor::BottomLeft)
            .at(left, top - number * line.height)
            .boxed(line, Align::Left);
    }
}

void HangUpTicker::start(Node& screen, Label& status) {
    constexpr int MOST_DOTS = 3;
    stop();
    dotTimer = screen.every(0.5, [this, &status] {
        dots = dots % MOST_DOTS + 1;
        status.setText(joinWords({commonText("battle.label.hangUping"), std::string(dots, '.')}));
    });
}

void HangUpTicker::stop() {
    dotTimer.cancel();
    dots = 0;
}

}  // namespace ink
