/*
 * Shows a shop's level, its progress to the next one and a button that buys the level for gold.
 * `refresh` redraws these from the shop's state, once at construction and again at each
 * `estateChanged`. A purchase passes a VIP check and a question before its request is sent;
 * nothing here raises the level itself, so the bar changes only through a later refresh.
 */
#include "game/toolkit/ShopLevelBar.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/state/EstateStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {

namespace {

constexpr double HEIGHT = 26, ROW = HEIGHT / 2;
constexpr Size BAR{84, 10};
constexpr Size GOLD_ICON{22, 22};
constexpr Size GOLD_AREA{27, 27};
constexpr Size QUESTION_BOX{240, 35};
constexpr double DESCRIPTION_LEFT = 150;
constexpr int PAID_LEVEL_VIP_LEVEL = 2;

}  // namespace

ShopLevelBar::ShopLevelBar(const EstateShop& shop, double width) : Node({width, HEIGHT}), shop(shop) {
    at(8, 245);
    addBacking(*this, "UI/ui_13_237.png");
    add<DynamicSprite>("UI/forge_level.png").sized(24, 24).at(16, ROW);
    level = add<Label>("", 10, Color::YELLOW).at(16, ROW).fitted(18);

    auto& barArea = add<Button>(Size{BAR.width, HEIGHT}, nullptr).at(75, ROW);
    // `bar` is set just below; the callback reads it only when tapped, by which time it exists.
    barArea.setOnTap([this] { TipLayer::show(expText()).placeNear(*bar); });
    bar = barArea.middle().add<PictureBar>("UI/ui_4_13.png", "UI/ui_4_14.png", BAR).anchored(Anchor::Center);

    // A small icon in a touch area a thumb finds.
    goldButton =
        addChild(createContentSizeMenuItem(std::make_unique<DynamicSprite>("UI/forge_levelup_1.png", GOLD_ICON),
                                           std::make_unique<DynamicSprite>("UI/forge_levelup_2.png", GOLD_ICON),
                                           GOLD_AREA, [this] { easetBuildingLevelupByGoldRequest(); }));
    goldButton->at(133, ROW);
    add<Label>(commonText(shop.descriptionKey), 9, TEXT_DESCRIPTION)
        .anchored(Anchor::Left)
        .at(DESCRIPTION_LEFT, ROW)
        .boxed({width - DESCRIPTION_LEFT - 5, HEIGHT - 3}, Align::Left);

    // Must follow the creation of the label, the bar and the button, since `refresh` uses all
    // three.
    refresh();
    estateChanged.connect(*this, [this] { refresh(); });
}

void ShopLevelBar::refresh() {
    level->setText(std::to_string(shop.progress.level));
    // `isFull` is asked first, which keeps a needed experience of 0 out of the division. The cast
    // keeps the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
    bar->setFraction(isFull() ? 1 : static_cast<double>(shop.progress.exp) / shop.neededExp());
    goldButton->setVisible(!shop.isAtTop());
}

bool ShopLevelBar::isFull() const {
    return shop.neededExp() <= 0 || shop.progress.exp == shop.neededExp();
}

// Gives the progress as "30/120", or a fixed text once the bar is full.
std::string ShopLevelBar::expText() const {
    return isFull() ? commonText("ROLE_CHANNEL_26") : fmt::format("{}/{}", shop.progress.exp, shop.neededExp());
}

void ShopLevelBar::easetBuildingLevelupByGoldRequest() {
    if (g_leadHero.vip_level < PAID_LEVEL_VIP_LEVEL) {
        const std::string refusal = commonText("MOUNTAIN_VILLA_134");
        // Only the part before the first "<br>" is told. Without one, `find` gives `npos` and the
        // whole text stays.
        return showTipText(refusal.substr(0, refusal.find("<br>")));
    }

    const double price = shop.levelUpPrice();
    // The price and the building are copied, so the callback checks the same price that the
    // question names.
    const auto buy = [price, building = shop.building] {
        // Checked on the yes rather than before the question, so it counts the gold the player has
        // at that moment.
        if (!canAfford(price, "gang.label.goldNotEnough")) return;
        // Queued before the packet is sent, so the entry is already there when a reply arrives.
        pendingLevelUps.queue({building});
        send(Packet_c2s_EstateBuildingLevelupByGold{building});
    };
    // The building is named inside the sentence: in small letters in Vietnamese.
    auto question = std::make_unique<Label>(
        commonText("MOUNTAIN_VILLA_136", uncapitalized(commonText(shop.nameKey)), price), 12, TEXT_PLAIN);
    question->boxed(QUESTION_BOX, Align::Center);
    confirm(*this, shop.paidLevelUp, std::move(question), buy, yesOrAskAgain(shop.paidLevelUp));
}

}  // namespace ink
