/*
 * Draws an item's icon between the frames of its quality, centred on a parent node, for callers
 * that know the icon or only the item's model.
 */
#include "game/screens/pets/PetPictures.h"

#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

constexpr Size ICON{34, 34};
/// The quality's two frames are numbered down and up from these.
constexpr int BACK_FRAMES = 15, FRONT_FRAMES = 16;

}  // namespace

void addFramedIcon(Node& parent, int quality, const std::string& icon) {
    const Point centre = parent.size().center();
    // Quality 3 takes picture 1100012 here and 1100019 below.
    parent.add<DynamicSprite>("Equipment/11000" + std::to_string(BACK_FRAMES - quality) + ".png")
        .sized(ITEM_CELL)
        .at(centre);
    parent.add<DynamicSprite>("Equipment/11000" + std::to_string(FRONT_FRAMES + quality) + ".png")
        .sized(ITEM_CELL)
        .at(centre);
    parent.add<DynamicSprite>("Equipment/" + icon + ".png").sized(ICON).at(centre);
}

void addFramedItem(Node& parent, int modelId) {
    const ItemConfig* item = g_items.find(modelId);
    // An item missing from the table is drawn with quality 0 and its own number as the icon's
    // name.
    addFramedIcon(parent, item ? item->quality : 0, item ? item->itemIcon : std::to_string(modelId));
}

}  // namespace ink
