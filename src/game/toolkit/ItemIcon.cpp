/*
 * Draws item icons in layers on a quality frame: the backing, the frame over it, the picture, then
 * glow, badge and count as each kind of icon wants them. Icons built from a model id look their
 * picture and, if none is given, their quality up in the item table, while currencies get their
 * picture straight from the id. The buttons wrap such icons, and a plain item button opens the
 * floating description when tapped.
 */
#include "game/toolkit/ItemIcon.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemInfoTip.h"
#include "platform/engine/Scene.h"

namespace ink {
namespace {

constexpr int BEST_QUALITY = 5;

// Picture names and the table of glows are worked out from the quality, so one outside 0 to 5 is
// brought to the nearer end: 7 is drawn as 5.
int shownQuality(int quality) {
    return std::clamp(quality, 0, BEST_QUALITY);
}

// An id without a row in the table counts as quality 0, which has a frame but no glow.
int modelQuality(int modelId) {
    const ItemConfig* item = g_items.find(modelId);
    return item ? item->quality : 0;
}

/// The currencies and scores that stand for themselves. Gold is one of them: the item table has no row for it, so
/// its icon would otherwise be an empty frame.
bool isCurrency(int id) {
    constexpr int CURRENCIES[] = {ITEM_EXP,        ITEM_GANG_CONTRIBUTION, ITEM_GOLD,
                                  ITEM_MONEY,      ITEM_PRESTIGE,          ITEM_XIUWEI,
                                  ITEM_ANTECEDENT, ITEM_CHAMPION_SCORE,    ITEM_PROMOTION_SCORE};
    return std::ranges::count(CURRENCIES, id) > 0;
}

}  // namespace

std::string currencyPicture(int id) {
    return fmt::format("Equipment/{}.png", id);
}

QualityFrame::QualityFrame(int itemQuality, Framing framing) : quality(shownQuality(itemQuality)) {
    // Set before the early returns, so that a bare frame also measures 40 by 40 and its picture is
    // centred alike.
    Sprite::setSize(SIZE);
    if (framing == Framing::Bare) return;
    // The backings count down as quality rises and the frames over them count up: quality 3 takes
    // 1100012 and 1100019, quality 0 takes 1100015 and 1100016.
    show(fmt::format("Equipment/11000{}.png", 15 - quality));
    if (framing == Framing::Backed) return;
    add<DynamicSprite>(fmt::format("Equipment/11000{}.png", 16 + quality)).sized(SIZE).at(SIZE.center());
}

void QualityFrame::addPicture(const std::string& path) {
    add<DynamicSprite>(path).sized(36, 36).at(SIZE.center());
}

void QualityFrame::addPictureAsItComes(const std::string& path) {
    add<DynamicSprite>(path).at(SIZE.center());
}

void QualityFrame::addGlow() {
    constexpr int FIRST_GLOWING = 3;
    constexpr const char* GLOWS[] = {"Effect/1320053", "Effect/1320054", "Effect/1320179_1"};
    // Qualities 3, 4 and 5 take entries 0, 1 and 2; the clamp in the constructor keeps the index
    // within the table.
    if (quality >= FIRST_GLOWING) add<DynamicActionSprite>(GLOWS[quality - FIRST_GLOWING], 0.1).at(SIZE.center());
}

void QualityFrame::addCardBadge() {
    add<DynamicSprite>("UI/ui_4_168.png").anchored(Anchor::TopLeft).at(0, SIZE.height);
}

void QualityFrame::addCount(std::int64_t count, Color color, Point corner) {
    // Over the glow and the badge, which would hide it, and shrunk to keep within the frame.
    add<Label>(std::to_string(count), 8, color).anchored(Anchor::BottomRight).at(corner).z(1).fitted(34);
}

ItemIcon::ItemIcon(int modelId, std::optional<int> quality, std::int64_t count, Count shown)
    : QualityFrame(quality.value_or(modelQuality(modelId))) {
    // Stays null for a currency even if the table has a row for it, so that the type checks below
    // all fail: its count is written with `Count::Always` alone.
    const ItemConfig* item = isCurrency(modelId) ? nullptr : g_items.find(modelId);
    if (isCurrency(modelId)) addPictureAsItComes(currencyPicture(modelId));
    if (item) addPictureAsItComes(item->iconPath());

    const auto is = [item](ItemType type) { return item && item->itemType == type; };
    if (count > 1 && (shown == Count::Always || is(ItemType::Consumable) || is(ItemType::Fragment)))
        addCount(count, Color::YELLOW, {38, 2});
    // Holds for currencies and unknown models too, whose glow then depends on the quality alone.
    if (!is(ItemType::HeroInvitation)) addGlow();
    if (is(ItemType::HeroCard)) addCardBadge();
}

CommonItemIcon::CommonItemIcon(int quality, const ItemConfig& item, bool hasStone, std::optional<int> number)
    : QualityFrame(quality) {
    addPicture(item.iconPath());
    // Unlike `ItemIcon`, which lets other kinds of item glow as well.
    if (item.isEquipment()) addGlow();
    if (item.itemType == ItemType::HeroCard) addCardBadge();
    if (hasStone) add<DynamicActionSprite>("Effect/1320105", 0.08).at(SIZE.center()).scaled(0.9);
    if (number) addCount(*number, Color::WHITE, {37, 0});
}

StoneIcon::StoneIcon(int quality, const std::string& iconName) : QualityFrame(quality) {
    addPicture(fmt::format("suitStone/{}.png", iconName));
}

ItemButton::ItemButton(int modelId, std::optional<int> quality, std::int64_t count, Callback onTap) {
    addFace<ItemIcon>(Face::Normal, modelId, quality, count, ItemIcon::Count::Always);
    // The description stands by the icon that it explains, not at its own fixed place, which in a window may cover
    // the icon or lie far from it.
    const auto describe = [this, modelId, quality] {
        // No tip comes for a model without a row in the table; the tap then does nothing.
        if (FloatingBox* tip = showItemInfoTip(modelId, quality)) tip->placeNear(*this);
    };
    setOnTap(onTap ? std::move(onTap) : describe);
}

ShopItemButton::ShopItemButton(int modelId, std::optional<int> quality, Callback onTap) {
    // The quality falls back on the model's before the frame is built, since the frame's pictures
    // are chosen once, in its constructor.
    auto& frame = addFace<QualityFrame>(Face::Normal, quality.value_or(modelQuality(modelId)));
    // The picture as an item's icon by its model has it.
    if (isCurrency(modelId)) {
        frame.addPictureAsItComes(currencyPicture(modelId));
    } else if (const ItemConfig* item = g_items.find(modelId)) {
        frame.addPictureAsItComes(item->iconPath());
    }
    setOnTap(std::move(onTap));
}

QualityStrip::QualityStrip(int quality, White white) {
    Sprite::setSize({131, 26});
    // The size is set even when no picture is shown. Quality 0 gets picture 0 when banded and none
    // when plain.
    if (quality > 0 || white == White::Banded) show(fmt::format("UI/ui_13_73_{}.png", shownQuality(quality)));
}

FloatingBox* showItemInfoTip(int modelId, std::optional<int> quality, double leastHeight, QualityStrip::White white) {
    const ItemConfig* item = g_items.find(modelId);
    if (!item) return nullptr;
    // The fixed place is a starting point: `keepOnScreen` corrects it for the tip's size, and a
    // caller such as `ItemButton` may move the tip afterwards.
    FloatingBox& tip =
        runningScene().add<ItemInfoTip>(*item, quality.value_or(item->quality), leastHeight, white).at(160, 118);
    tip.keepOnScreen();
    return &tip;
}

}  // namespace ink
