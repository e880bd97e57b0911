#include "game/screens/forge/EquipStrengthenLayer.h"

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/screens/forge/EquipmentList.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/items/EquipmentDetailInfoLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Strengthening.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Sound.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

/// Taller than the 180.5 × 221 of a bare panel: it holds the two rows of buttons under its inner frame, and stands as
/// tall as the list and the item's details on either side.
constexpr Size PANEL{181, 266};
constexpr Point MIDDLE{242.5, 138};
constexpr Point SLOT = MIDDLE + Point{0, 25};
constexpr int BEST_BAG_FRAME = 4;
constexpr double COST_Y = 104;
/// The caption and the amount of the cost, either side of the middle.
constexpr Rect COST_LINE{{MIDDLE.x - 80, COST_Y - 8}, Size{160, 16}};
const std::initializer_list<int> WHOLE_BODY_GUIDE_STEPS{451, 501};

const PageOf<EquipStrengthenLayer> strengthenPage{Page::Strengthen};
const ListedPage<EquipStrengthenLayer> listed{Page::Strengthen};
const GuidedScreen<EquipStrengthenLayer> guided{"EquipStrengthenLayer"};

/// Asked before the page's controls, which still get each touch.
constexpr int SWIPE_WATCH_PRIORITY = -128;

/// Turns the bag's pages by a swipe made anywhere on the page, as one over the list does.
class SwipeWatch : public Node {
public:
    explicit SwipeWatch(EquipmentList& list) : list(list) { setTouchPriority(SWIPE_WATCH_PRIORITY); }

protected:
    Claim onTouchBegan(const Touch& touch) override {
        return list && !list->takesSwipeAt(touch.location) ? Claim::Share : Claim::Pass;
    }
    void onTouchEnded(const Touch& touch) override {
        if (list) list->turnPageBy(touch.location.x - touch.start.x);
    }

private:
    Handle<EquipmentList> list;
};

void refuse(std::string_view textKey) {
    showTipText(commonText(textKey), STRENGTHEN_TIP_COLOR);
}

/// The two answers of the strengthening questions; no does `onNo`.
Answers yesOrNoOfStrengthening(std::function<void()> onNo = {}) {
    return {commonText("common.text.yes"), commonText("common.text.no"), std::move(onNo)};
}

std::string costQuestion(double cost, std::string_view purposeKey) {
    return joinWords({commonText("common.alert.askCost"), silverAmount(cost), commonText(purposeKey)});
}

}  // namespace

EquipStrengthenLayer::EquipStrengthenLayer() {
    setTag(EQUIPSTRENGTHEN_LAYER_TAG);
    list = add<EquipmentList>(EquipmentList::Options{.onTap = [this](std::int64_t id) { loadEqDetails(id); },
                                                     .bagQualityCap = BEST_BAG_FRAME,
                                                     .badgesStones = true});
    add<SwipeWatch>(*list);
    buildPanel();
    details = add<EquipmentDetailInfoLayer>().at(334, 5);
    add<GeneralListLayer>(HeroListOptions{.onPicked = [this](int heroId) { loadHeroEquipments(heroId); },
                                          .onBag = [this] { loadBagEquipment(); }});
    followReplies();
}

void EquipStrengthenLayer::onEnter() {
    if (!showGuideStep()) NewGuideLayer::showCurrentStep(*this);
}

bool EquipStrengthenLayer::showGuideStep() {
    if (!NewGuideLayer::isAt(WHOLE_BODY_GUIDE_STEPS)) return false;
    return NewGuideLayer::showCurrentStepBeside(*this, wholeBodyButton->screenBounds(),
                                                {toScreenTransform()(COST_LINE), details->screenBounds()});
}

void EquipStrengthenLayer::buildPanel() {
    add<DynamicSprite>("UI/ui_13_70.png").sized(PANEL).at(MIDDLE);
    add<DynamicSprite>("UI/ui_13_71.png").sized(173, 188).at(MIDDLE.x, 173);
    add<DynamicSprite>("UI/ui_4_51.png").sized(50, 50).at(MIDDLE.x, 228);
    add<DynamicSprite>("UI/ui_4_49.png").sized(34, 34).at(SLOT - Point{56, 0});
    add<DynamicSprite>("UI/ui_4_49.png").sized(34, 34).at(SLOT + Point{56, 0}).setFlipX(true);
    add<DynamicSprite>("UI/ui_4_50.png").sized(58, 58).at(SLOT);
    slot = add().at(SLOT);

    // The cost line is blank until an item has been chosen; from then on it names the last one's cost.
    costCaption = add<Label>(joinWords({commonText("text.strengthen.cost"), ":"}), 11, TEXT_DESCRIPTION)
                      .anchored(Anchor::Right)
                      .at(MIDDLE.x + 6, COST_Y)
                      .fitted(86);
    costCaption->setVisible(false);
    costLabel = add<Label>("", 11, Color::YELLOW).anchored(Anchor::Left).at(MIDDLE.x + 10, COST_Y).fitted(70);

    using Act = void (EquipStrengthenLayer::*)(const ItemInstance&);
    const auto addButton = [this](const std::string& stem, std::string_view textKey, Point place, Act act) {
        const auto onTap = [this, act] {
            if (const ItemInstance* item = findOwnedItem(selected)) (this->*act)(*item);
        };
        return buttons.emplace_back(
            add<TextButton>(buttonTrio(stem), commonText(textKey), onTap, Size{82, 26}).at(place));
    };
    addButton("UI/ui_7_19", "text.strengthen.label", {199, 58}, &EquipStrengthenLayer::strengthenOnce);
    wholeBodyButton =
        addButton("UI/ui_7_19", "text.alert.strengthenbody", {286, 58}, &EquipStrengthenLayer::strengthenAll);
    demoteButton = addButton("UI/ui_7_14", "text.lower.label", {199, 26}, &EquipStrengthenLayer::demoteOnce);
    addButton("UI/ui_7_14", "text.lower.whole", {286, 26}, &EquipStrengthenLayer::demoteToLowest);
}

void EquipStrengthenLayer::followReplies() {
    itemsChanged.connect(*this, [this] {
        list->refresh();
        loadEqDetails(selected);
    });
    // A demotion that a page closed since had asked for is told no more.
    demoted.connect(*this, [this](const Demotion& demotion, std::int32_t refund) {
        if (!demotion.asker.stillOn(*this)) return;
        raiseTipText(joinWords({commonText("text.demotion.success"), commonText("text.demotion.back"),
                                std::to_string(refund), uncapitalized(commonText("common.label.money"))}),
                     STRENGTHEN_TIP_COLOR);
    });
    s2c_dispatch_all.listen<Packet_S2C_StrengthenEquipResult>(*this, [this](const auto& reply) {
        if (reply.result == ItemResult::RESULT_OK) celebrate();
    });
    s2c_dispatch_all.listen<Packet_S2C_WholeBodyStrengthenEquipResult>(*this, [this](const auto& reply) {
        if (reply.result == ItemResult::RESULT_OK) celebrate();
    });
}

void EquipStrengthenLayer::loadHeroEquipments(int heroId) {
    hero = heroId;
    list->showHero(heroId);
    selectFirst();
}

void EquipStrengthenLayer::loadBagEquipment() {
    hero.reset();
    list->showBag();
    selectFirst();
}

void EquipStrengthenLayer::selectFirst() {
    const std::int64_t first = list->items().empty() ? 0 : list->items().front();
    for (const auto& button : buttons) button->setEnabled(first != 0);
    list->mark(first);
    loadEqDetails(first);
}

void EquipStrengthenLayer::loadEqDetails(std::int64_t itemId) {
    selected = itemId;
    slot->removeAllChildren();
    const ItemInstance* item = findOwnedItem(itemId);
    if (!item) return;

    details->loadEquipDetailInfo(itemId);
    // The icon alone, with the glow of an inlaid stone: the list beside it shows the stone itself.
    slot->add<CommonItemIcon>(item->qnt_type, g_items.at(item->model_id), item->stone_id != NO_STONE);
    costCaption->setVisible(true);
    costLabel->setText(formatWhole(nextLevelCost(*item)));
}

void EquipStrengthenLayer::celebrate() {
    // The glow lights the item in the middle: an answer that comes once the player has chosen another item or another
    // hero, or on a screen opened since, leaves it dark.
    const bool forShown = glowHero ? hero == glowHero : glowItem == selected && selected != 0;
    if (!forShown) return;
    playEffectOnce(*this, "Effect/1320021", 0.1).at(SLOT);
    playEffectSound("equiplevelup");
}

void EquipStrengthenLayer::glowOn(std::int64_t itemId, std::optional<int> heroId) {
    glowItem = itemId;
    glowHero = heroId;
}

void EquipStrengthenLayer::strengthenOnce(const ItemInstance& item) {
    if (item.lvl >= g_leadHero.level) return refuse("text.alert.maxtip");
    if (!canAffordMoney(nextLevelCost(item), "text.money.notenough", STRENGTHEN_TIP_COLOR)) return;
    glowOn(item.id);
    strengthenEquip(item.id, 1);
}

void EquipStrengthenLayer::strengthenAll(const ItemInstance& item) {
    if (hero) {
        askWholeBody(*hero);
    } else {
        strengthenToRoleLevel(item);
    }
    NewGuideLayer::completeIfAt({451, 501});
}

void EquipStrengthenLayer::strengthenToRoleLevel(const ItemInstance& item) {
    const int levels = saturatingDifference(g_leadHero.level, item.lvl);
    if (levels <= 0) return refuse("text.alert.maxtip");
    // A single level short goes as the strengthen button's does: at once, and without naming a sum.
    if (levels == 1) return strengthenOnce(item);

    const double cost = strengthenCost(item, g_leadHero.level);
    if (!canAffordMoney(cost, "text.money.notenoughbody", STRENGTHEN_TIP_COLOR)) return;
    glowOn(item.id);
    confirm(
        costQuestion(cost, "text.alert.strengthen"), [id = item.id, levels] { strengthenEquip(id, levels); },
        yesOrNoOfStrengthening());
}

void EquipStrengthenLayer::askWholeBody(int heroId) {
    if (!canAffordMoney(getFirstEquipStrengthenMoney(heroId), "text.money.notenoughbody", STRENGTHEN_TIP_COLOR)) return;
    const double cost = strengthenWholeBodyCost(heroId);
    if (cost == 0) return refuse("text.alert.maxtip");

    glowOn(0, heroId);
    const auto strengthen = [heroId] {
        strengthenWholeBody(heroId);
        NewGuideLayer::completeIfAt({452, 502});
    };
    // The question ends in the button's caption in Chinese; the Vietnamese needs words of its own to ask it.
    confirm(costQuestion(cost, "text.alert.strengthenbodyAsk"), strengthen,
            yesOrNoOfStrengthening(NewGuideLayer::leaveSeries));
}

void EquipStrengthenLayer::demoteOnce(const ItemInstance& item) {
    if (item.lvl <= 0) return refuse("text.alert.mintip");
    if (!demotionEquip(item.id, item.lvl - 1, Asker(*this))) return;
    // The button stays off until a demotion is made, or until the request gives up on it; the rest of the page stays
    // usable meanwhile. A refused one leaves it off until a list is loaded again. One never answered frees it at the
    // time-out, as any request may be asked again once its wait has given up.
    demoteButton->setEnabled(false);
    awaitReply<Packet_S2C_DemotionEquipResult>(
        *this, [](const auto& reply) { return reply.result == ItemResult::RESULT_OK; }, [this] { allowDemotion(); });
}

void EquipStrengthenLayer::allowDemotion() {
    demoteButton->setEnabled(selected != 0);
}

void EquipStrengthenLayer::demoteToLowest(const ItemInstance& item) {
    if (item.lvl <= 0) return refuse("text.alert.mintip");
    demotionEquip(item.id, 0, Asker(*this));
}

}  // namespace ink
