/*
 * Explains rewards in two ways: as a text tip gathered line by line, or as the details of a single
 * item. Callers fill a `RewardLines` first and then show it beside a control, while the item
 * buttons pass their tap to `describeRewardItem`, which chooses between a hero's card and the item
 * tooltip.
 */
#include "game/screens/welfare/RewardTips.h"

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/toolkit/Messages.h"

namespace ink {

void RewardLines::addAmount(std::string_view nameKey, double amount) {
    if (amount != 0) lines.push_back({joinWords({commonText(nameKey), " * ", formatWhole(amount)}), Color::WHITE});
}

void RewardLines::addItem(int modelId, int quality, int count) {
    const ItemConfig* item = g_items.find(modelId);
    // The name comes from the item table, but the colour follows the quality that the caller
    // passes.
    if (item) lines.push_back({fmt::format("{} * {}", item->itemName, count), qualityColor(quality)});
}

void RewardLines::showBeside(const Node& control) const {
    TipLayer& tip = TipLayer::showMsgListTip(lines, {.fontSize = 12});
    const Point leftEdge = control.toScreen({0, control.height() / 2});
    tip.anchored(Anchor::Right).at(leftEdge);
    // This comes after the placement, since it is the tip's final position that has to fit the
    // screen.
    tip.keepOnScreen();
}

void RewardLines::showLeftOf(const Node& control, double distance) const {
    TipLayer& tip = TipLayer::showMsgListTip(lines, {.fontSize = 12});
    const Point middle = control.toScreen({control.width() / 2, control.height() / 2});
    tip.anchored(Anchor::BottomLeft).at(middle - Point{distance, 0});
    tip.keepOnScreen();
}

RewardItemButton::RewardItemButton(int modelId, int quality, std::int64_t count) : ItemButton(modelId, quality, count) {
    setOnTap([modelId, quality] { describeRewardItem(modelId, quality); });
}

RewardItemButton::RewardItemButton(int modelId, int quality, std::int64_t count, Node& cardOwner)
    : ItemButton(modelId, quality, count) {
    // The owner is held through a handle and looked up at the tap, not when the button is built.
    setOnTap(
        [modelId, quality, owner = Handle<Node>(cardOwner)] { describeRewardItem(modelId, quality, owner.get()); });
}

void describeRewardItem(int modelId, int quality, Node* cardOwner) {
    const ItemConfig* item = g_items.find(modelId);
    // An invitation that names no hero falls through to the ordinary tooltip.
    if (item && item->itemType == ItemType::HeroInvitation && item->inviteHeroID) {
        constexpr Point CORNER = HeroDetailInfoLayer::REWARD_CORNER;
        if (cardOwner) return HeroDetailInfoLayer::showFrom(*cardOwner, *item->inviteHeroID, CORNER);
        return HeroDetailInfoLayer::showFrom(*item->inviteHeroID, CORNER);
    }
    ItemsInformationLayer::show(modelId, quality);
}

}  // namespace ink
