#include "game/screens/frame/CommonTipLayer.h"

#include "game/state/ScreenTags.h"
#include "game/toolkit/ItemIcon.h"

namespace ink {
namespace {

constexpr double MIDDLE = 52;

}  // namespace

void CommonTipLayer::show(const ItemTipInfo& info) {
    if (!findOpen<CommonTipLayer>()) runningScene().add<CommonTipLayer>(info);
}

CommonTipLayer::CommonTipLayer(const ItemTipInfo& info) : ItemCard(info.title, info.clickName, info.callback) {
    setTag(COMMON_TIP_LAY_TAG);
    if (const ItemConfig* item = info.model_id ? g_items.find(*info.model_id) : nullptr) {
        add<CommonItemIcon>(item->quality, *item).at(MIDDLE, 95);
    }
    // Wrapped at 100; a text too long for the room between the icon and the button shrinks rather than run into them.
    add<Label>(info.content, 9).at(MIDDLE, 55).boxed({100, 36});
    add<CloseButton>([this] { removeFromParent(); }, CloseButton::CARD)
        .anchored(Anchor::TopRight)
        .at(SIZE.width, SIZE.height);
}

}  // namespace ink
