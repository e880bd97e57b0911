#include "game/screens/instances/InstanceWidgets.h"

#include "game/formulas/WordSpacing.h"
#include "game/tables/xml_copy.h"

namespace ink {

HeadedWell::HeadedWell(Size size, std::string_view heading) : DynamicScale9Sprite("UI/instance_well.png", size) {
    setAnchor(Anchor::BottomLeft);
    label = add<Label>(heading, 11, TEXT_HEADING)
                .at(size.width / 2, size.height - HEADING_HEIGHT / 2 - 1)
                .fitted(size.width - 16);
}

InstanceTile::InstanceTile(const CopyConfig& copy, int level, Callback onTap, Color levelColor)
    : Button(std::move(onTap)) {
    constexpr Size NAME{62, 24};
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

Label& addHangUpField(Node& panel, std::string_view key, Point captionLeft, double valuesX, double valueWidth) {
    panel.add<Label>(joinWords({commonText(key), ":"}), 10, TEXT_DESCRIPTION)
        .anchored(Anchor::Left)
        .at(captionLeft)
        .fitted(valuesX - captionLeft.x - 3);
    return panel.add<Label>("", 10).anchored(Anchor::Left).at(valuesX, captionLeft.y).fitted(valueWidth);
}

void addHangUpHelp(Node& panel, std::string_view stem, double left, double top, Size line) {
    constexpr int LINES = 3;
    for (int number = 1; number <= LINES; ++number) {
        panel.add<Label>(fmt::format("{}.{}", number, numberedText(stem, number)), 9, TEXT_DESCRIPTION)
            .anchored(Anchor::BottomLeft)
            .at(left, top - number * line.height)
            .boxed(line, Align::Left);
    }
}

void HangUpTicker::start(Node& screen, Label& status, std::function<void()> eachSecond) {
    constexpr int MOST_DOTS = 3;
    stop();
    dotTimer = screen.every(0.5, [this, &status] {
        dots = dots % MOST_DOTS + 1;
        status.setText(joinWords({commonText("battle.label.hangUping"), std::string(dots, '.')}));
    });
    secondTimer = screen.every(1, std::move(eachSecond));
}

void HangUpTicker::stop() {
    dotTimer.cancel();
    secondTimer.cancel();
    dots = 0;
}

}  // namespace ink
