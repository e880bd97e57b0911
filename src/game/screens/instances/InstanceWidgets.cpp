#include "game/screens/instances/InstanceWidgets.h"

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

Node& addRowPlate(Node& parent, Size size, Point topLeft) {
    return parent.add<DynamicScale9Sprite>("UI/instance_row.png", size).anchored(Anchor::TopLeft).at(topLeft);
}

}  // namespace ink
