/*
 * Draws the stone pictures that the stone tabs share: a stone in its quality frame, badges for its
 * wearer and equipment, and a list cell with a selection frame. The constructor builds the base
 * picture and addWearer lays the badges over it afterwards, so a loose stone can take the same
 * path with two zeros and gets no badge.
 */
#include "game/screens/suitstones/SuitStoneCells.h"

#include <fmt/format.h>

#include "game/formulas/suitStones.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "platform/engine/Label.h"

namespace ink {

std::string smallSuitStonePicture(int model) {
    return fmt::format("suitStone/stone_{}_18.png", model);
}

Node& addCornerBadge(Node& cell, Size cellSize, const std::string& picture) {
    auto& badge = cell.add<DynamicSprite>("UI/ui_13_413.png")
                      .sized(16, 16)
                      .anchored(Anchor::BottomRight)
                      .at(cellSize.width - 1, 1);
    badge.add<DynamicSprite>(picture).sized(13, 13).at(8, 8);
    return badge;
}

SuitStonePicture::SuitStonePicture(SuitStoneId stone, Level level) : Node(SIZE) {
    setAnchor(Anchor::Center);
    // A stone whose model is not in the tables is drawn with quality 0.
    const SuitStoneConfig* model = findStoneModel(stone);
    add<StoneIcon>(model ? model->quality : 0, fmt::format("stone_{}_80", stone.model)).at(SIZE.center());
    add<DynamicSprite>("UI/ui_4_86_1.png").sized(10, 10).anchored(Anchor::TopRight).at(SIZE.width - 1, SIZE.height - 1);
    if (level == Level::Left) return;
    add<Label>(std::to_string(stone.shownLevel()), 9, Color::YELLOW)
        .anchored(Anchor::TopRight)
        .at(SIZE.width - 10, SIZE.height - 1);
}

void SuitStonePicture::addWearer(int heroId, std::int64_t itemId) {
    if (heroId != 0) {
        add<DynamicSprite>(fmt::format("HeroHeads/{}.png", summarizeHero(heroId).head))
            .sized(15, 15)
            .anchored(Anchor::BottomLeft)
            .at(1, 1);
    }
    // The two badges are independent: an id of 0, an item that is not owned or one without a model
    // leaves out the equipment badge, while the head drawn above stays.
    const ItemInstance* item = itemId != 0 ? findOwnedItem(itemId) : nullptr;
    const ItemConfig* model = item ? g_items.find(item->model_id) : nullptr;
    if (!model) return;
    addCornerBadge(*this, SIZE, model->iconPath());
}

SuitStoneCell::SuitStoneCell(GestureReader& reader, SuitStoneId stone, GestureTaps taps)
    : GestureButton(reader, std::move(taps), nullptr) {
    addFace<Node>(Face::Normal, SuitStonePicture::SIZE);
    // At 52 units the frame reaches 6 beyond the 40-unit picture on every side.
    addFace<Node>(Face::Selected, SuitStonePicture::SIZE)
        .add<DynamicSprite>("UI/ui_4_19.png")
        .sized(52, 52)
        .at(SuitStonePicture::SIZE.center());
    shown = middle().add<SuitStonePicture>(stone);
}

}  // namespace ink
