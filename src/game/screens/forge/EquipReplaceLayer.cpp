/*
 * Runs the page where a chosen item's extra attributes are rerolled, with some of them locked if
 * wanted, and the result is saved or dropped. A tap in the list loads the item into model and
 * current; each lock then changes the price, and reroll sends an order that carries its own copy
 * of item, locks and price. The answer arrives through rerolled, fills the right-hand panel and
 * waits in unsaved until rerollSaved reports it stored. Tapping an item while unsaved is set goes
 * through askToAbandon first, and asksBeforeLeaving puts the same question.
 */
#include "game/screens/forge/EquipReplaceLayer.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/forge/EquipmentList.h"
#include "game/screens/forge/RefinePanel.h"
#include "game/screens/forge/WorkButton.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/state/ForgeChoices.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/ScreenTags.h"
#include "game/state/Vip.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {

namespace {

constexpr Size PANEL{317, 266};
// The two attribute panels and the two buttons stand 81 to either side of this, at 229.5 and
// 391.5, so each button sits under its panel.
constexpr double MIDDLE = 310.5;
constexpr double HEADER_ROW = 244, TABLE_ROW = 141, COST_ROW = 52, BUTTON_ROW = 25;
constexpr const char* STONE_ICON = "UI/ui_4_163.png";
constexpr const char* GOLD_ICON = "UI/ui_4_2.png";
/// The gold picture is larger than the others: it is drawn at this share of its size, in the middle of their place.
constexpr double GOLD_ICON_SCALE = 0.58;

const PageOf<EquipReplaceLayer> refinePage{Page::Refine};
const ListedPage<EquipReplaceLayer> listed{Page::Refine};

// Same leaves the switch for the picture returned at the end, so every path returns one.
const char* markOf(AttrChange change) {
    switch (change) {
        case AttrChange::Higher: return "UI/ui_4_130_2.png";
        case AttrChange::Lower: return "UI/ui_4_130_3.png";
        case AttrChange::NewType: return "UI/562.png";
        case AttrChange::Locked: return "UI/ui_4_84.png";
        case AttrChange::Same: break;
    }
    return "UI/ui_4_130_1.png";
}

void showRules(const Node& link) {
    std::vector<TextRun> lines;
    for (const std::string& line : rerollRuleLines()) lines.push_back({line, Color::WHITE});
    TipLayer::showMsgListTip(lines).placeNear(link);
}

// Runs on a yes, so the purse is checked as it stands then and not as it was when the question
// opened. The money is not looked at once the gold has fallen short.
void payWithGold(const RerollOrder& order) {
    if (!canAfford(order.cost.gold) || !canAffordMoney(order.cost.money, "recurite.money.unenough")) return;
    replaceEquipAttr(order);
}

}  // namespace

EquipReplaceLayer::EquipReplaceLayer() {
    setTag(EQUIP_REPLACE_LAYER_TAG);
    // The list marks an inlaid stone by its small picture alone; the slot gives the chosen item its glow and badge.
    // Unlike the strengthen page's, it bears no hint under it.
    list = add<EquipmentList>(EquipmentList::Options{.onTap = [this](std::int64_t id) { onEntryTapped(id); },
                                                     .snaps = false,
                                                     .captionKey = nullptr,
                                                     .glowsStones = false});
    add<DynamicSprite>("UI/forge_refine.png").sized(PANEL).at(MIDDLE, 138);
    buildHeader();
    currentPanel = add<RefinePanel>("equip.replace.current").at(MIDDLE - 81, TABLE_ROW);
    add<DynamicSprite>("UI/forge_arrow.png").sized(14, 14).at(MIDDLE, TABLE_ROW);
    newPanel = add<RefinePanel>("equip.replace.new").at(MIDDLE + 81, TABLE_ROW);
    buildFooter();
    // Has to come after both panels and the footer are built, since it clears the panels and
    // switches the buttons off through their handles.
    chooseNothing();

    const auto loadHeroEquipments = [this](int heroId) {
        chooseNothing();
        list->showHero(heroId);
    };
    const auto loadBagEquipment = [this] {
        chooseNothing();
        list->showBag();
    };
    add<GeneralListLayer>(HeroListOptions{
        .onPicked = loadHeroEquipments, .onBag = loadBagEquipment, .asksBeforeLeaving = [this](const auto& leave) {
            return asksBeforeLeaving(leave);
        }});

    rerolled.connect(*this, [this](const RerollOrder& order, const AttrMap& rolled) { showReroll(order, rolled); });
    // Loading the item again shows the saved values as the current ones, and on the way drops the
    // locks and the unsaved result. A save that is confirmed after another item was chosen changes
    // nothing here.
    rerollSaved.connect(*this, [this](std::int64_t itemId) {
        if (itemId == current.itemId) loadEquipDetailProp(itemId);
    });
}

void EquipReplaceLayer::buildHeader() {
    add<DynamicSprite>(STONE_ICON).sized(16, 16).at(172, HEADER_ROW);
    stoneCount = add<Label>("", 11).anchored(Anchor::Left).at(184, HEADER_ROW).fitted(90);
    add<DynamicSprite>("UI/ui_4_50.png").sized(48, 48).at(MIDDLE, HEADER_ROW);
    slot = add().at(MIDDLE, HEADER_ROW);

    auto& rules = add<WordButton>(commonText("equipReplace.rule.text"), 11, Color::GREEN, nullptr, Size{96, 22})
                      .at(414, HEADER_ROW);
    rules.setOnTap([&rules] { showRules(rules); });
}

void EquipReplaceLayer::buildFooter() {
    add<Label>(commonText("common.label.cost"), 10, TEXT_DESCRIPTION).anchored(Anchor::Right).at(MIDDLE - 62, COST_ROW);
    prices = add().at(MIDDLE, COST_ROW);

    refineButton = add<WorkButton>("UI/335.png", [this] { reroll(); }).at(MIDDLE - 81, BUTTON_ROW);
    saveButton = add<WorkButton>("UI/383.png", [this] { saveEquipAttr(unsaved.value()); }).at(MIDDLE + 81, BUTTON_ROW);
}

// True means that the question has taken over: the caller must not leave by itself, as `leave`
// runs on a yes. There is nothing to put back on a no, so `stay` is empty.
bool EquipReplaceLayer::asksBeforeLeaving(const std::function<void()>& leave) {
    return askToAbandon(leave, {});
}

bool EquipReplaceLayer::askToAbandon(const std::function<void()>& leave, const std::function<void()>& stay) {
    if (!unsaved) return false;
    // The result is dropped before leaving, so that whatever `leave` does finds nothing unsaved
    // and does not ask a second time.
    const auto abandon = [this, leave] {
        forgetReroll();
        leave();
    };
    const auto keep = [stay] {
        // A no turns the asking on again, so the next attempt to leave this result is questioned
        // too.
        g_reqplaceEquipAttr.setAsks(true);
        if (stay) stay();
    };
    confirm(g_reqplaceEquipAttr, commonText("equip.alert.saveNewAttr"), abandon, yesOrNo(keep));
    return true;
}

void EquipReplaceLayer::onEntryTapped(std::int64_t itemId) {
    const auto pick = [this, itemId] { loadEquipDetailProp(itemId); };
    // A no keeps the unsaved reroll of the chosen item, and with it the list's frame on that item.
    if (!askToAbandon(pick, [this] { list->mark(current.itemId); })) pick();
}

// Both refusals come before chooseNothing, so an item that is no longer owned or is of too low a
// quality leaves the chosen item, its locks and its price as they were.
void EquipReplaceLayer::loadEquipDetailProp(std::int64_t itemId) {
    const ItemInstance* item = findOwnedItem(itemId);
    if (!item) return;
    if (item->qnt_type < 1) return showTip("equip.replace.rule");

    chooseNothing();
    model = &g_items.at(item->model_id);
    current = {itemId, extraAttrsOf(item->attach_attr)};
    slot->add<ItemCell>(*item).putStoneOnBadge();
    for (const auto& [type, value] : current.attrs) {
        if (value != 0) addLock(currentPanel->addRow(*model, type, value), type);
    }
    refineButton->setEnabled(true);
    showCost();
}

void EquipReplaceLayer::chooseNothing() {
    model = nullptr;
    current = {};
    locked.clear();
    slot->removeAllChildren();
    currentPanel->clear();
    refineButton->setEnabled(false);
    forgetReroll();
    showCost();
}

// The box keeps no state of its own: the tick follows `locked` after each tap. A tap on a locked
// attribute erases it and, as the erase succeeded, never asks mayLockAnother; a refused lock
// leaves the box unticked. The price is shown anew because it depends on the number of locks.
void EquipReplaceLayer::addLock(Node& place, int type) {
    constexpr Size BOX{14.4, 14.4};
    auto& lock = place.add<PictureButton>(ButtonArt{"UI/ui_15_1.png"}, BOX, nullptr);
    auto& tick = lock.middle().add<DynamicSprite>("UI/ui_15_2.png").sized(BOX).visible(false);
    lock.setOnTap([this, type, &tick] {
        if (!locked.erase(type) && mayLockAnother()) locked[type] = current.attrs.at(type);
        tick.setVisible(locked.contains(type));
        showCost();
    });
}

// At least one attribute must stay free to be rerolled. With three attributes and one lock, 1 + 1
// is below 3 and a second lock may pass; with two locks, 2 + 1 reaches 3 and a third is refused.
// The allowance is checked after that, so an item with a single attribute gets the first tip
// whatever the allowance.
bool EquipReplaceLayer::mayLockAnother() const {
    const int allowance = vipPrivilege(VipPrivilege::RefineLocks);
    if (locked.size() + 1 >= current.attrs.size()) {
        showTip("equip.replace.canntLockTip");
        return false;
    }
    if (std::ssize(locked) >= allowance) {
        showTip("equip.replace.vipMax", allowance);
        return false;
    }
    return true;
}

RerollCost EquipReplaceLayer::cost() const {
    if (!model) return {};
    return rerollCost(model->useLevel, static_cast<int>(locked.size()), g_leadHero.foundry_score);
}

// A price has either gold or stones in its first place: any gold at all hides the stones. The
// label gets no picture of its own for gold, because the scaled one is laid over that place,
// centred in a square as high as the label.
void EquipReplaceLayer::showCost() {
    const RerollCost price = cost();
    const bool inGold = price.gold != 0;
    stoneCount->setText(std::to_string(g_leadHero.foundry_score));
    prices->removeAllChildren();
    auto& amount =
        prices->add<IconLabel>(inGold ? "" : STONE_ICON, formatWhole(inGold ? price.gold : price.stones)).at(-54, 0);
    if (inGold) {
        amount.add<DynamicSprite>(GOLD_ICON).scaled(GOLD_ICON_SCALE).at(amount.height() / 2, amount.height() / 2);
    }
    prices->add<IconLabel>("UI/ui_4_17.png", formatWhole(price.money)).at(14, 0);
}

void EquipReplaceLayer::reroll() {
    // The order is fixed here and copied into the question, so a yes pays the price that was named
    // and keeps the locks that were set, whatever has been tapped since.
    const RerollOrder order{{current.itemId, locked}, cost(), Asker(*this)};
    if (order.cost.gold == 0) return replaceEquipAttr(order);

    // Vietnamese parts the two prices with a comma, where Chinese writes them together.
    const std::string question =
        joinWords({commonText("common.alert.askCost"), formatWhole(order.cost.money), commonText("general.tip.money"),
                   writesWordsApart() ? "、" : "", formatWhole(order.cost.gold), commonText("general.tip.gold"),
                   commonText("equip.alert.replaceAttr")});
    confirm(
        g_reqplaceEquip_gold, question, [order] { payWithGold(order); }, yesOrAskAgain(g_reqplaceEquip_gold));
}

void EquipReplaceLayer::showReroll(const RerollOrder& order, const AttrMap& rolled) {
    showCost();
    // A page opened since, or another item chosen, has asked for nothing: it is only charged.
    if (!order.asker.stillOn(*this) || order.kept.itemId != current.itemId) return;

    unsaved = ItemExtras{current.itemId, rolled};
    saveButton->setEnabled(true);
    newPanel->clear();
    // Compares against the locks sent with the order, not those in `locked`, which the player may
    // have changed while the answer was on its way.
    for (const RerolledAttr& attr : compareReroll(current.attrs, rolled, order.kept.attrs)) {
        newPanel->addRow(*model, attr.type, attr.value, markOf(attr.change));
    }
}

// Keeps three things in step: the save button reads unsaved.value(), so it must be off whenever
// unsaved is empty.
void EquipReplaceLayer::forgetReroll() {
    unsaved.reset();
    newPanel->clear();
    saveButton->setEnabled(false);
}

}  // namespace ink
