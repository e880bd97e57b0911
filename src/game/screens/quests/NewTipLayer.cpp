#include "game/screens/quests/NewTipLayer.h"

#include <algorithm>
#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/ItemDetails.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemTips.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"

namespace ink {
namespace {

/// An item that has just been composed may be worth a word.
const ReplyListener<Packet_S2C_AutoCompositeNtf> composed{[](const Packet_S2C_AutoCompositeNtf& notice) {
    const std::vector<NewItemEntry>& arrivals = notice.changes.new_items;
    if (!arrivals.empty() && showGetItemTip(arrivals.front().new_item_id))
        NewTipLayer::show(arrivals.front().new_item_id);
}};

constexpr double SHOWN_SECONDS = 2;
constexpr double MIDDLE = ItemCard::SIZE.width / 2;
constexpr double GAP_OVER_BUBBLE = 4;
/// The box that the item's name is centred in.
constexpr double NAME_WIDTH = 100;

const ItemConfig* modelOf(std::int64_t itemId) {
    return g_items.find(getItemModelId(itemId));
}

std::string titleFor(const ItemConfig* model) {
    if (!model) return {};
    return commonText(model->isEquipment() ? "new.equip.text" : "new.prop.text");
}

void openBag() {
    const auto* frame = findOpen<BaseLayer>();
    if (!frame || frame->page() != Page::GeneralInfo) BaseLayer::show(Page::GeneralInfo);
}

}  // namespace

void NewTipLayer::show(std::int64_t itemId) {
    if (!NewGuideLayer::startSeriesForNewItem()) return;
    if (!findOpen<NewTipLayer>()) runningScene().add<NewTipLayer>(itemId);
}

NewTipLayer::NewTipLayer(std::int64_t itemId)
    : ItemCard(titleFor(modelOf(itemId)), commonText("open.bag.text"), openBag) {
    setTag(NEW_TIP_LAYER_TAG);
    after(SHOWN_SECONDS, [this] { slideOut(); });
    // A reward's series may open its bubble only after the reward's item has brought the card.
    everyFrame([this](double) { standClearOfTheGuide(); });

    const ItemInstance* item = findOwnedItem(itemId);
    const ItemConfig* model = modelOf(itemId);
    if (!item || !model) return;

    add<Label>(model->itemName, 9, TEXT_HEADING).at(MIDDLE, 107).fitted(NAME_WIDTH);
    add<CommonItemIcon>(item->qnt_type, *model).at(MIDDLE, 76);
    if (!model->isEquipment()) return;

    auto& line = add<DynamicSprite>("UI/104.png").sized(92, 15).at(MIDDLE, 44);
    line.add<DynamicSprite>("UI/282.png").sized(38, 12).anchored(Anchor::Right).at(48, 7.5);
    line.add<Label>(formatWhole(getEquipPotential(itemId)), 10, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(51, 7.5)
        .fitted(38);
}

void NewTipLayer::standClearOfTheGuide() {
    // The series that waited for the item, or the one that its reward started, points at a button under the card's
    // usual place: the card stands above its bubble, as far as the screen allows.
    const std::optional<Rect> bubble = NewGuideLayer::openBubbleArea();
    const Rect shown{{SCREEN.width - SIZE.width, position().y}, SIZE};
    if (!bubble || !bubble->intersects(shown)) return;
    setY(std::min(bubble->top() + GAP_OVER_BUBBLE, SCREEN.height - SIZE.height));
}

}  // namespace ink
