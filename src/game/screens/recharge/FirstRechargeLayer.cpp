#include "game/screens/recharge/FirstRechargeLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_recharge.h"
#include "game/protocol/protocol_s2c_recharge.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/recharge/Recharge.h"
#include "game/state/RechargeStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_firstRecharge.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

const Entrance toFirstRecharge{Destination::FirstRecharge, FirstRechargeLayer::show};

constexpr Size PANEL{400, 270};
constexpr Point CENTRE{SCREEN.width / 2, SCREEN.height / 2};
constexpr double ICON_PITCH = 62;
constexpr double ICONS_Y = 92;
constexpr Point ACTION{PANEL.width - 78, 34};

/// The open stage, or none when both gifts are taken or nothing has been told yet.
std::optional<int> openStage() {
    const auto status = g_leadHero.recharge_status;
    if (status == FIRST_RECHARGE_FIRST_STAGE || status == FIRST_RECHARGE_SECOND_STAGE) return status;
    return std::nullopt;
}

/// Hero cards open the hero over the screen, which takes the card along when it goes; anything else the tooltip, with
/// the gift's own attributes.
void describe(const FirstRechargeReward& reward, Node& screen) {
    const ItemConfig* item = g_items.find(reward.itemId);
    if (item && item->itemType == ItemType::HeroInvitation && item->inviteHeroID) {
        return HeroDetailInfoLayer::showFrom(screen, *item->inviteHeroID, HeroDetailInfoLayer::REWARD_CORNER);
    }
    ItemsInformationLayer::Options options;
    if (!reward.attr.empty()) {
        AttrList attributes;
        for (const GiftAttribute& attribute : reward.attr) {
            attributes.push_back({static_cast<std::int16_t>(attribute.type), attribute.val});
        }
        options.kAttr = std::move(attributes);
    }
    ItemsInformationLayer::show(reward.itemId, reward.quality, std::move(options));
}

// The status notice rebuilds an open screen while a stage is open. A taken gift closes the screen that took it while
// the player waited there; one opened since, or the one that asked once its wait had run out, stays and is built again
// from the stage that follows.
const Owner followers;
const bool following = [] {
    rechargeStatusChanged.connect(followers, [] {
        if (findOpen<FirstRechargeLayer>() && openStage()) FirstRechargeLayer::reshow();
    });
    firstRechargeTaken.connect(followers, [](const Asker& asker) {
        auto* open = findOpen<FirstRechargeLayer>();
        if (!open) return;
        if (asker.stillOn(*open)) return open->removeFromParent();
        FirstRechargeLayer::reshow();
    });
    return true;
}();

}  // namespace

void FirstRechargeLayer::show() {
    openScreen<FirstRechargeLayer>();
}

void FirstRechargeLayer::reshow() {
    // Rebuilt where it stands: a new screen would cover, and take the touches of, the recharge that the player opened
    // from it and may still be using.
    if (auto* open = findOpen<FirstRechargeLayer>()) return open->build();
    show();
}

FirstRechargeLayer::FirstRechargeLayer() {
    setTag(FIRST_RECHARGE_LAYER_TAG);
    dimBackground();
    build();
}

void FirstRechargeLayer::build() {
    if (board) board->removeFromParent();
    shownStage = openStage();
    // The dark panel of every window in the game: the gift's glowing icons and its gold captions stand out on it.
    auto& panel = add<DynamicScale9Sprite>(Dialog::USUAL_PANEL, PANEL).at(CENTRE);
    board = panel;
    panel.add<DynamicSprite>("UI/434.png").at(PANEL.width / 2, PANEL.height - 18);
    panel.add<PictureButton>(buttonPair("UI/ui_7_56"), Size{36, 36}, [this] { close(); })
        .at(PANEL.width - 14, PANEL.height - 14);

    const bool second = shownStage == FIRST_RECHARGE_SECOND_STAGE;
    panel.add<DynamicSprite>(second ? "UI/453.png" : "UI/432_3.png").at(PANEL.width / 2, 176);
    const FirstRechargeGift* gift = g_firstRecharge->giftAfter(second ? 1 : 0);
    if (!gift) return;
    addRewards(*gift);
    if (second) addTarget(*gift);
    if (shownStage) addAction(*gift);
}

void FirstRechargeLayer::addRewards(const FirstRechargeGift& gift) {
    Node& panel = *board;
    const double count = static_cast<double>(gift.rewards.size());
    double x = PANEL.width / 2 - (count - 1) / 2 * ICON_PITCH;
    for (const FirstRechargeReward& reward : gift.rewards) {
        const ItemConfig* item = g_items.find(reward.itemId);
        const bool heroCard = item && item->itemType == ItemType::HeroInvitation;
        auto& icon = panel.add<ItemButton>(reward.itemId, reward.quality, reward.count > 1 ? reward.count : 0);
        icon.at(x, ICONS_Y);
        // Over the icon: its frame is opaque and would hide the glow whole.
        panel.add<DynamicActionSprite>(heroCard ? "Effect/1320104" : "Effect/1320099").at(x, ICONS_Y);
        icon.setOnTap([this, &reward] { describe(reward, *this); });
        x += ICON_PITCH;
    }
}

void FirstRechargeLayer::addTarget(const FirstRechargeGift& gift) {
    Node& panel = *board;
    const int target = floorToInt(gift.target());
    panel
        .add<PictureNumber>(
            NumberPictures{.prefix = "UI/325_0", .zero = NumberPictures::Zero::Itself, .digitWidth = 16}, target)
        .at(PANEL.width / 2 - 8 * static_cast<double>(std::to_string(target).size()), 146);
    const int reached = std::min(g_leadHero.vip_pay_sum, target);
    panel
        .add<Label>(joinWords({commonText("recharge.label.progress"), fmt::format("{}/{}", reached, target)}), 11,
                    Color::GREEN)
        .anchored(Anchor::Left)
        .at(24, 34)
        .fitted(PANEL.width - 190);
}

void FirstRechargeLayer::addAction(const FirstRechargeGift& gift) {
    Node& panel = *board;
    panel.add<DynamicActionSprite>("Effect/1320061").at(ACTION);
    if (gift.isEarnedBy(g_leadHero.vip_pay_sum)) {
        panel.add<PictureButton>(buttonPair("UI/ui_7_9"), Size{110, 34}, [this] { take(); })
            .at(ACTION)
            .withPicture("UI/090.png");
    } else {
        panel.add<PictureButton>(buttonPair("UI/ui_7_9"), Size{110, 34}, [] { recharge(); })
            .at(ACTION)
            .withPicture("UI/433.png");
    }
}

void FirstRechargeLayer::take() {
    if (!shownStage || !rechargeRequests.firstRechargeTake.begin({*shownStage, Asker(*this)})) return;
    sendAndWait<Packet_S2C_RechargePickRewardResult>(Packet_C2S_GetPickFirstRechargeReward{});
}

const ListedScreen<FirstRechargeLayer> listed;

}  // namespace ink
