#include "game/toolkit/ItemIcon.h"

#include "game/formulas/Colors.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr int BEST_QUALITY = 5;

int shownQuality(int quality) {
    return std::clamp(quality, 0, BEST_QUALITY);
}

int modelQuality(int modelId) {
    const ItemConfig* item = g_items.find(modelId);
    return item ? item->quality : 0;
}

bool isCurrency(int id) {
    constexpr int CURRENCIES[] = {ITEM_EXP,    ITEM_GANG_CONTRIBUTION, ITEM_MONEY,          ITEM_PRESTIGE,
                                  ITEM_XIUWEI, ITEM_ANTECEDENT,        ITEM_CHAMPION_SCORE, ITEM_PROMOTION_SCORE};
    return std::ranges::count(CURRENCIES, id) > 0;
}

class ItemInfoTip : public FloatingBox {
public:
    ItemInfoTip(const ItemConfig& item, int quality) {
        auto& content = add().z(1);
        content.add<QualityStrip>(quality).anchored(Anchor::Top).at(WIDTH / 2, -1);
        content.add<Label>(item.itemName, 10, qualityColor(quality))
            .anchored(Anchor::TopLeft)
            .at(5, -5)
            .boxed({76, 42}, Align::Left, VerticalAlign::Top);
        content.add<QualityFrame>(quality).anchored(Anchor::TopLeft).at(87, -6).addPicture(item.iconPath());
        content.add<DynamicSprite>("UI/ui_13_25.png").sized(WIDTH, 1).at(WIDTH / 2, -52);
        const Label& description =
            content.add<Label>(item.description, 9, TEXT_DESCRIPTION).anchored(Anchor::TopLeft).at(6, -56).wrapped(120);

        const double lastLine = -56 - description.height() - 15;
        addTerms(content, item, lastLine);
        Node::setSize({WIDTH, 10 - lastLine});
        content.setY(height());
        add<DynamicScale9Sprite>("UI/ui_13_72.png", size()).anchored(Anchor::BottomLeft);
    }

private:
    static constexpr double WIDTH = 134;

    static void addTerms(Node& content, const ItemConfig& item, double y) {
        if (item.useLevel > 0) {
            const std::string level = fmt::format("{}:{}", commonText("common.label.needLevel"), item.useLevel);
            content.add<Label>(level, 9).anchored(Anchor::Left).at(6, y).fitted(60);
        }
        if (item.sellPrice > 0) {
            content.add<DynamicSprite>("UI/ui_4_17.png").sized(12, 12).at(76, y);
            content.add<Label>(std::to_string(item.sellPrice), 9).anchored(Anchor::Left).at(84, y).fitted(46);
        }
    }
};

}  // namespace

QualityFrame::QualityFrame(int itemQuality) : quality(shownQuality(itemQuality)) {
    Sprite::setSize(SIZE);
    show(fmt::format("Equipment/11000{}.png", 15 - quality));
    add<DynamicSprite>(fmt::format("Equipment/11000{}.png", 16 + quality)).sized(SIZE).at(SIZE.center());
}

void QualityFrame::addPicture(const std::string& path) {
    add<DynamicSprite>(path).sized(36, 36).at(SIZE.center());
}

void QualityFrame::addGlow() {
    constexpr int FIRST_GLOWING = 3;
    constexpr const char* GLOWS[] = {"Effect/1320053", "Effect/1320054", "Effect/1320179_1"};
    if (quality >= FIRST_GLOWING) add<DynamicActionSprite>(GLOWS[quality - FIRST_GLOWING], 0.1).at(SIZE.center());
}

void QualityFrame::addCardBadge() {
    add<DynamicSprite>("UI/ui_4_168.png").anchored(Anchor::TopLeft).at(0, SIZE.height);
}

void QualityFrame::addCount(std::int64_t count, Color color) {
    add<Label>(std::to_string(count), 8, color).anchored(Anchor::BottomRight).at(37, 2).z(1).fitted(34);
}

ItemIcon::ItemIcon(int modelId, std::optional<int> quality, std::int64_t count, Count shown)
    : QualityFrame(quality.value_or(modelQuality(modelId))) {
    const ItemConfig* item = isCurrency(modelId) ? nullptr : g_items.find(modelId);
    if (isCurrency(modelId)) addPicture(fmt::format("Equipment/{}.png", modelId));
    if (item) addPicture(item->iconPath());

    const auto is = [item](ItemType type) { return item && item->itemType == type; };
    if (count > 1 && (shown == Count::Always || is(ItemType::Consumable) || is(ItemType::Fragment)))
        addCount(count, Color::YELLOW);
    if (!is(ItemType::HeroInvitation)) addGlow();
    if (is(ItemType::HeroCard)) addCardBadge();
}

CommonItemIcon::CommonItemIcon(int quality, const ItemConfig& item, bool hasStone, std::optional<int> number)
    : QualityFrame(quality) {
    addPicture(item.iconPath());
    if (item.isEquipment()) addGlow();
    if (item.itemType == ItemType::HeroCard) addCardBadge();
    if (hasStone) add<DynamicActionSprite>("Effect/1320105", 0.08).at(SIZE.center()).scaled(0.9);
    if (number) addCount(*number, Color::WHITE);
}

StoneIcon::StoneIcon(int quality, const std::string& iconName) : QualityFrame(quality) {
    addPicture(fmt::format("suitStone/{}.png", iconName));
}

ItemButton::ItemButton(int modelId, std::optional<int> quality, std::int64_t count, Callback onTap) {
    addFace<ItemIcon>(Face::Normal, modelId, quality, count, ItemIcon::Count::Always);
    const auto describe = [this, modelId, quality] {
        if (FloatingBox* tip = showItemInfoTip(modelId, quality)) tip->placeNear(*this);
    };
    setOnTap(onTap ? std::move(onTap) : describe);
}

QualityStrip::QualityStrip(int quality) {
    Sprite::setSize({131, 26});
    if (quality > 0) show(fmt::format("UI/ui_13_73_{}.png", shownQuality(quality)));
}

FloatingBox* showItemInfoTip(int modelId, std::optional<int> quality) {
    const ItemConfig* item = g_items.find(modelId);
    if (!item) return nullptr;
    FloatingBox& tip = runningScene().add<ItemInfoTip>(*item, quality.value_or(item->quality)).at(160, 118);
    tip.keepOnScreen();
    return &tip;
}

}  // namespace ink
