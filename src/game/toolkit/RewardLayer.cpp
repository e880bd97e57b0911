#include "game/toolkit/RewardLayer.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/ScreenTags.h"
#include "game/state/Store.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Clock.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size FRAME{222, 304};
constexpr Size LIST{194, 214};
constexpr Point LIST_CORNER{14, 56};
constexpr double ROW_PITCH = 50;
constexpr double TEXT_LEFT = 56;
/// An item's description over the popup is at least this high, however short its text.
constexpr double ITEM_DETAIL_HEIGHT = 114;

constexpr int SECONDS_BETWEEN_CLAIMS = 3;

/// Shared by all popups. Nothing holds back the first claim of a run: the rule spaces claims apart, and a player who
/// claims at once after starting the game has claimed nothing before.
auto& lastClaimTime = runStore<std::optional<std::int64_t>>();

struct CurrencyRow {
    double amount;
    int icon;
    const char* nameKey;
};

std::vector<CurrencyRow> currenciesOf(const RewardBundle& reward) {
    constexpr int CONTRIBUTION_ICON = 1180104;
    const auto row = [](double amount, int icon, const char* key) { return CurrencyRow{amount, icon, key}; };
    return {row(reward.money, ITEM_MONEY, "common.label.money"),
            row(reward.exp, ITEM_EXP, "common.label.exp"),
            row(reward.antecedent, ITEM_ANTECEDENT, "common.label.antecedent"),
            row(reward.gold, ITEM_GOLD, "common.label.gold"),
            row(reward.xiuwei, ITEM_XIUWEI, "common.label.xiuwei"),
            row(reward.prestige, ITEM_PRESTIGE, "common.label.prestige"),
            row(reward.gangContri, CONTRIBUTION_ICON, "gang.label.contribute")};
}

}  // namespace

RewardLayer& RewardLayer::show(const RewardBundle& reward, std::function<void()> onClaim, Closing closing) {
    // An earlier popup stays underneath: the story may be waiting for its claim.
    return runningScene().add<RewardLayer>(reward, std::move(onClaim), closing);
}

RewardLayer& RewardLayer::show(const std::optional<RewardBundle>& reward, const std::function<void()>& onClaim,
                               Closing closing) {
    RewardLayer& popup = show(reward.value_or(RewardBundle{}), onClaim, closing);
    if (!reward && onClaim) onClaim();
    return popup;
}

void RewardLayer::afterReward(bool fly) {
    auto* popup = findOpen<RewardLayer>();
    if (popup) popup->end(fly);
}

void RewardLayer::end(bool fly) {
    if (fly) flyOff();
    close();
}

RewardLayer::RewardLayer(const RewardBundle& reward, std::function<void()> onClaim, Closing closing)
    : Dialog(FRAME, "UI/ui_13_11.png"), rows(rowsOf(reward)), onClaim(std::move(onClaim)) {
    setTag(REWARD_LAYER_TAG);
    setTitlePicture("UI/028.png");
    closeButton().setVisible(closing == Closing::Allowed);
    initRewardList();

    const double middle = FRAME.width / 2;
    panel().add<Label>(commonText("common.label.getRewardTip"), 9, TEXT_PLAIN).at(middle, 46).fitted(LIST.width);
    claimButton =
        panel().add<PictureButton>(buttonTrio("UI/ui_7_10"), Size{70, 26}, [this] { claim(); }).at(middle, 24);
    claimCaption = claimButton->middle().add<DynamicSprite>("UI/029.png");

    panel().setY(SCREEN.height + FRAME.height / 2);
    panel().run(ease(Ease::SineInOut, moveTo(0.2, SCREEN_CENTER)));
}

void RewardLayer::holdClaimUntil(std::function<bool()> isDue) {
    if (isDue()) return;
    setClaimable(false);
    tick = everyFrame([this, isDue = std::move(isDue)](double) {
        if (!isDue()) return;
        setClaimable(true);
        tick.cancel();
    });
}

Claim RewardLayer::onTouchBegan(const Touch& touch) {
    // A touch on the list may be meant for an icon, or become a drag.
    if (list->hitTest(touch.location)) return Claim::Pass;
    claim();
    return Claim::Swallow;
}

std::vector<RewardLayer::Row> RewardLayer::rowsOf(const RewardBundle& reward) {
    std::vector<Row> rows;
    for (const ItemReward& entry : reward.item) {
        // The quality that stands in for 0 stays with the row: the caller's bundle is often a table's row, and tables
        // are not written.
        const ItemConfig* item = g_items.find(entry.id);
        if (!item) continue;
        rows.push_back({.itemId = entry.id,
                        .icon = item->iconPath(),
                        .text = fmt::format("{}*{}", item->itemName.empty() ? "?" : item->itemName, entry.count),
                        .quality = entry.quality != 0 ? entry.quality : item->quality});
    }
    for (const CurrencyRow& currency : currenciesOf(reward)) {
        if (!(currency.amount > 0)) continue;
        rows.push_back({.icon = currencyPicture(currency.icon),
                        .text = joinWords({commonText(currency.nameKey), "*", formatWhole(currency.amount)})});
    }
    return rows;
}

void RewardLayer::initRewardList() {
    panel()
        .add<DynamicScale9Sprite>("UI/ui_13_13.png", Size{LIST.width + 4, LIST.height + 4})
        .at(LIST_CORNER + LIST.center());
    auto& view = panel().add<ScrollView>(LIST).at(LIST_CORNER);
    list = view;
    const double height = ROW_PITCH * static_cast<double>(rows.size()) + 14;
    view.setContentSize({LIST.width, height});

    Node& content = view.content();
    // The whole list is ground that claims on a tap, a drag aside: the icons, over it, take their own taps.
    const Size ground{LIST.width, std::max(height, LIST.height)};
    content.add<Button>(ground, [this] { claim(); }).anchored(Anchor::TopLeft).at(0, height);

    double y = height - 32;
    for (const Row& row : rows) {
        auto& icon = content.add<Button>(Button::Callback{}).at(30, y);
        icon.setOnTap([this, &row, &icon] { describe(row, icon); });
        icon.addFace<QualityFrame>(Face::Normal, row.quality).addPicture(row.icon);
        content.add<Label>(row.text, 11, qualityColor(row.quality))
            .anchored(Anchor::Left)
            .at(TEXT_LEFT, y)
            .boxed({LIST.width - TEXT_LEFT - 4, 40}, Align::Left);
        if (&row != &rows.back()) content.add<DynamicSprite>("UI/ui_13_12.png").at(LIST.width / 2, y - 26);
        y -= ROW_PITCH;
    }
}

void RewardLayer::describe(const Row& row, const Node& icon) {
    // The band stands behind every item's name here, a white item's too.
    FloatingBox* box = row.itemId
                           ? showItemInfoTip(*row.itemId, row.quality, ITEM_DETAIL_HEIGHT, QualityStrip::White::Banded)
                           : &TipLayer::show(row.text);
    if (!box) return;
    // The item's box, as high as it is, stands by its icon rather than over it.
    if (row.itemId) {
        box->placeNear(icon);
    } else {
        box->setPosition(SCREEN_CENTER);
    }
    box->reparent(*this);
}

void RewardLayer::claim() {
    const std::int64_t now = Clock::seconds();
    if (!claimButton->isEnabled()) return;
    // A clock that has been set back must not block the claims until it has caught up.
    if (lastClaimTime && std::abs(now - *lastClaimTime) < SECONDS_BETWEEN_CLAIMS) return;
    lastClaimTime = now;
    if (onClaim) onClaim();
}

void RewardLayer::setClaimable(bool claimable) {
    constexpr Color WAITING{130, 130, 130};
    const Color tint = claimable ? Color::WHITE : WAITING;
    claimButton->setEnabled(claimable);
    for (const Face face : {Face::Normal, Face::Selected, Face::Disabled}) claimButton->face(face)->setColor(tint);
    claimCaption->setColor(tint);
}

void RewardLayer::flyOff() const {
    constexpr Point PURSE{30, SCREEN.height - 35};
    constexpr Point BAG{SCREEN.width - 28, 28};
    int currencies = 0;
    int items = 0;
    for (const Row& row : rows) {
        const int place = row.itemId ? ++items : ++currencies;
        const double seconds = std::max(0.0, 1 - 0.2 * place);
        auto& copy = runningScene().add<DynamicSprite>(row.icon).sized(36, 36).at(SCREEN_CENTER).z(Z_POPUP);
        copy.run(sequence(moveTo(seconds, row.itemId ? BAG : PURSE), removeSelf()));
    }
}

const UnlistedScreen<RewardLayer> unlisted{"lists the reward that its caller offers"};

}  // namespace ink
