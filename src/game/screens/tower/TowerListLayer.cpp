#include "game/screens/tower/TowerListLayer.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/tower.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/state/TowerStore.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size FRAME{160, 290}, PANEL{128, 200};
constexpr Point FRAME_AT{150, 160}, PANEL_AT{FRAME_AT.x + FRAME.width / 2 + PANEL.width / 2 + 6, 160};
constexpr Size ROW{120, 30};
constexpr double ROW_STEP = 34;
constexpr Size LIST_VIEW{ROW.width, 226};
/// The current row stands so far above the bottom of the visible list.
constexpr double CURRENT_ROW_HEIGHT = 150;
constexpr Size ICON{40, 40};
constexpr double ICON_STEP = 48;

/// A floor at or below the first one above those passed.
bool isEnterable(FloorId floor) {
    return towerVisit && floor <= towerVisit->passMaxFloor_idx + 1;
}

struct Currency {
    int icon;
    const char* name;
};

/// In the order in which a box's reward lists them.
constexpr Currency CURRENCIES[] = {{ITEM_MONEY, "common.label.money"},
                                   {ITEM_EXP, "common.label.exp"},
                                   {ITEM_GOLD, "common.label.gold"},
                                   {ITEM_XIUWEI, "common.label.xiuwei"},
                                   {ITEM_PRESTIGE, "common.label.prestige"}};

double amountOf(const TowerReward& reward, int icon) {
    switch (icon) {
        case ITEM_MONEY: return reward.money;
        case ITEM_EXP: return reward.exp;
        case ITEM_GOLD: return reward.gold;
        case ITEM_XIUWEI: return reward.xiuwei;
        case ITEM_PRESTIGE: return reward.prestige;
        default: return 0;
    }
}

enum class RewardKind { Currency, Box, Drop };

/// A reward on the floor's panel: its picture on the frames of its quality, and no glow. Only the drops of a passed
/// floor mark a hero card with its badge: a box's items show their picture alone.
class FloorRewardIcon : public Button {
public:
    FloorRewardIcon(int icon, int quality, RewardKind kind) {
        auto& frame = addFace<QualityFrame>(Face::Normal, quality);
        const ItemConfig* item = kind == RewardKind::Currency ? nullptr : g_items.find(icon);
        if (kind == RewardKind::Currency) frame.addPictureAsItComes(currencyPicture(icon));
        if (item) frame.addPictureAsItComes(item->iconPath());
        if (item && kind == RewardKind::Drop && item->itemType == ItemType::HeroCard) frame.addCardBadge();
    }
};

/// Hears every touch over the popup before its list does, and lets it go on.
class TouchBeside : public Node {
public:
    explicit TouchBeside(std::function<void(const Touch&)> began) : Node(SCREEN), began(std::move(began)) {
        setTouchedBeforeChildren(true);
    }

protected:
    Claim onTouchBegan(const Touch& touch) override {
        began(touch);
        return Claim::Pass;
    }

private:
    std::function<void(const Touch&)> began;
};

}  // namespace

void TowerListLayer::show() {
    if (!towerVisit || !g_towerInfo) return;
    const FloorId standing = g_towerInfo->floor_id;
    if (towerVisit->passMaxFloor_idx == standing && standing < highestTowerFloor()) {
        // On the highest floor passed the teleporter climbs on at once.
        runFunctionAfeterDelay(
            [standing] {
                if (auto* tower = findOpen<TowerLayer>()) tower->leaveForFloor(standing + 1);
            },
            0.2);
        return;
    }
    openScreen<TowerListLayer>();
}

void TowerListLayer::gotoFloor(std::optional<FloorNumber> number) {
    if (!g_towerInfo) return showTip("B_31");
    // Within the tower the progress holds the floor shown, which may lie below the highest one passed.
    const FloorId passed = highestTowerFloorPassed();
    if (number && toInt(*number) > toInt(numberOf(passed))) {
        showTip("UPGRADE_HERO_22");
        return TowerLayer::loadTower();
    }
    TowerLayer::loadTower(number);
}

TowerListLayer::TowerListLayer() : ModalScreen(Z_POPUP) {
    frame = add<DynamicScale9Sprite>("UI/ui_13_248.png", FRAME).at(FRAME_AT);
    frame->add<DynamicSprite>("UI/185.png").at(FRAME.width / 2, FRAME.height - 20);
    crateTowerList();
    // A touch beside the floor's panel closes it and goes on to the list, where a row opens its own and a drag opens
    // none. The rows and the list take the touch first, so the panel hears of it before them.
    add<TouchBeside>([this](const Touch& touch) {
        if (rewardPanel && !rewardPanel->hitTest(touch.location)) rewardPanel->removeFromParent();
    });
}

Claim TowerListLayer::onTouchBegan(const Touch& touch) {
    const bool onPanel = rewardPanel && rewardPanel->hitTest(touch.location);
    if (!onPanel && !frame->hitTest(touch.location)) removeFromParent();
    return Claim::Swallow;
}

void TowerListLayer::crateTowerList() {
    const int count = toInt(highestTowerFloor()) + 1;
    const double height = std::max(LIST_VIEW.height, count * ROW_STEP);
    rows = frame->add<ScrollView>(LIST_VIEW).anchored(Anchor::Bottom).at(FRAME.width / 2, 18);
    rows->setContentSize({LIST_VIEW.width, height});
    for (int id = 0; id < count; ++id) {
        const FloorId floor{static_cast<std::int16_t>(id)};
        const Point place{ROW.width / 2, height - ROW_STEP * id - ROW.height / 2};
        auto& row = rows->content().add<Button>(ROW, [this, floor] { chooseFloor(floor); }).at(place);
        const bool enterable = isEnterable(floor);
        rowFaces[floor] =
            row.add<DynamicSprite>(enterable ? "UI/ui_7_79_1.png" : "UI/ui_7_79_3.png").sized(ROW).at(ROW.center());
        const EnemyIndex beaten = g_towerInfo->lastBeaten(floor);
        const std::string state = beaten == enemyCount(floor) - 1 ? commonText("tower.label.passFloor")
                                  : beaten >= 0                   ? commonText("tower.label.fighting")
                                                                  : "";
        row.add<Label>(commonText("tower.label.floorTip", "", toInt(numberOf(floor))), 11)
            .at(ROW.width / 2, state.empty() ? ROW.height / 2 : ROW.height / 2 + 6)
            .fitted(ROW.width - 8);
        if (!state.empty())
            row.add<Label>(state, 8, Color::GREEN).at(ROW.width / 2, ROW.height / 2 - 7).fitted(ROW.width - 8);
    }
    // The current row stands above the bottom of the list, as far as the list reaches.
    const FloorId current = g_towerInfo->floor_id;
    const double rowBottom = height - ROW_STEP * toInt(current) - ROW.height;
    rows->setOffset({0, CURRENT_ROW_HEIGHT - rowBottom});
    chooseFloor(current);
}

void TowerListLayer::chooseFloor(FloorId floor) {
    if (chosen && isEnterable(*chosen)) rowFaces[*chosen]->show("UI/ui_7_79_1.png");
    chosen = floor;
    if (isEnterable(floor)) rowFaces[floor]->show("UI/ui_7_79_2.png");
    showFloorReward(floor);
}

void TowerListLayer::showFloorReward(FloorId floor) {
    if (rewardPanel) rewardPanel->removeFromParent();
    const TowerFloor* config = findTowerFloor(floor);
    if (!config || !towerVisit) return;
    auto& panel = add<DynamicScale9Sprite>("UI/ui_13_249.png", PANEL).at(PANEL_AT).z(1);
    rewardPanel = panel;

    struct Entry {
        int icon, quality;
        std::function<void(Node&)> describe;
        RewardKind kind = RewardKind::Box;
    };
    std::vector<Entry> entries;
    const bool passed = floor <= towerVisit->passMaxFloor_idx;
    panel.add<DynamicSprite>(passed ? "UI/186.png" : "UI/184.png").at(PANEL.width / 2, PANEL.height - 14);
    if (passed) {
        for (const int itemId : towerFirstClearItems(*config)) {
            const ItemConfig* item = g_items.find(itemId);
            if (!item) continue;
            entries.push_back(
                {itemId, item->quality,
                 [itemId, quality = item->quality](Node&) { ItemsInformationLayer::show(itemId, quality); },
                 RewardKind::Drop});
        }
    } else if (const TowerReward* reward = g_tower->rewardList.find(config->box.rewardID)) {
        for (const Currency& currency : CURRENCIES) {
            const double amount = amountOf(*reward, currency.icon);
            if (amount <= 0) continue;
            // Money and gold are told rounded down, as the purse shows them.
            const std::string text = joinWords({commonText(currency.name), "*", formatWhole(amount)});
            entries.push_back(
                {currency.icon, 0, [text](Node& icon) { TipLayer::show(text).placeNear(icon); }, RewardKind::Currency});
        }
        for (const ItemReward& item : reward->item) {
            if (!g_items.find(item.id)) continue;
            // As every item icon's tip, it stands by the icon tapped: where tips open by themselves it would cover
            // that icon, its neighbours and the list beside it.
            entries.push_back({item.id, item.quality, [id = item.id, quality = item.quality](Node& icon) {
                                   if (FloatingBox* tip = showItemInfoTip(id, quality)) tip->placeNear(icon);
                               }});
        }
    }

    const bool canEnter = isEnterable(floor) && floor != g_towerInfo->floor_id;
    const double bottom = canEnter ? 40 : 10;
    const Size view{PANEL.width - 16, PANEL.height - 28 - bottom};
    auto& icons = panel.add<ScrollView>(view).anchored(Anchor::BottomLeft).at(8, bottom);
    const int lines = static_cast<int>(entries.size() + 1) / 2;
    const double height = std::max(view.height, lines * ICON_STEP);
    icons.setContentSize({view.width, height});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t line = i / 2;
        const Point place{view.width / 4 * (i % 2 == 0 ? 1 : 3),
                          height - ICON_STEP * static_cast<double>(line) - ICON_STEP / 2};
        auto& icon = icons.content()
                         .add<FloorRewardIcon>(entries[i].icon, entries[i].quality, entries[i].kind)
                         .sized(ICON)
                         .at(place);
        icon.setOnTap([describe = entries[i].describe, icon = Handle<Node>(icon)] {
            if (icon) describe(*icon);
        });
    }
    if (canEnter)
        panel
            .add<TextButton>(buttonPair("UI/ui_7_9"), commonText("tower.label.enterFloor"),
                             [this, floor] { enterFloor(floor); })
            .at(PANEL.width / 2, 22);
}

void TowerListLayer::enterFloor(FloorId floor) {
    removeFromParent();
    if (auto* tower = findOpen<TowerLayer>()) tower->leaveForFloor(floor);
}

void TowerLayer::showTowerListLayer() {
    TowerListLayer::show();
}

const Answer<TowerFloorEntry> entersAtFloor{[](const TowerFloorEntry& entry) {
    TowerListLayer::gotoFloor(entry.floor ? std::optional(FloorNumber{*entry.floor}) : std::nullopt);
}};

const UnlistedScreen<TowerListLayer> unlisted{"opened by the teleporter of a tower floor"};

}  // namespace ink
