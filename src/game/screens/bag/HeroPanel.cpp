/*
 * Shows one owned hero with its level, experience and worn items, and offers the buttons that fit
 * that hero. The constructor builds every part empty or hidden, and loadGeneralEqInfo fills them
 * and sets hero_id, which the taps, the hit tests and the later refreshes then read. The figure
 * box does the drawing and finds slots by position; this panel ties those slots to the items in
 * the store. Worn items are looked up afresh on each call rather than kept here.
 */
#include "game/screens/bag/HeroPanel.h"

#include <fmt/format.h>

#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/bag/HeroAttrInfoLayer.h"
#include "game/screens/bag/HeroFigureBox.h"
#include "game/screens/bag/MainHeroAttrLayer.h"
#include "game/screens/bag/SwapPopup.h"
#include "game/screens/fashion/FashionLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/InheritLayer.h"
#include "game/screens/heroes/UpgradeHeroLayer.h"
#include "game/state/ArenaStore.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroProperty.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_exp.h"
#include "game/tables/xml_herobeauty.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

constexpr double BOX_WIDTH = 200;
constexpr double LEVEL_Y = 46;
constexpr double BUTTONS_Y = 19;
constexpr Size BUTTON{64, 24};
constexpr Size ROUND_BUTTON{26, 26};
constexpr Size EXP_BAR{124, 9};
constexpr double DECORATION_REACH = 35;

RoleBadges leadBadges() {
    return {.innerForceRound = g_leadHero.inner_force_round,
            .allianceId = g_leadHero.alliance_id,
            .arenaRank = g_leadHero.areaLvl};
}

}  // namespace

// Refuses a hero that is not owned, the companion, the lead hero and a hero at level 1. Having
// given once bars it too, but having taken does not.
bool isCanInherite(int heroId) {
    const OwnedHero* hero = findOwnedHero(heroId);
    if (!hero || isHeroBeauty(heroId) || heroId == g_leadHero.hero_id) return false;
    return hero->level != 1 && (hero->inherit_state & OwnedHero::GAVE_INHERITANCE) == 0;
}

// The badges are the lead hero's as the page is built: the page shows what he gains meanwhile when it is opened again.
// Only his arena ranking follows the arena while the page is open, so that the page never gives a place that the
// arena, behind it or opened next, no longer gives.
HeroPanel::HeroPanel() : Node(SIZE), leadHeroBadges(leadBadges()) {
    addBacking(*this, "UI/ui_13_17.png");
    box = add<HeroFigureBox>(BOX_WIDTH).at(4, SIZE.height - 4 - HeroFigureBox::HEIGHT);
    gaveMark = box->add<DynamicSprite>("UI/ui_4_198.png").at(58, 146).visible(false);
    tookMark = box->add<DynamicSprite>("UI/ui_4_197.png").at(58, 126).visible(false);
    addFigureButtons();
    addLevelLine();
    addButtonRow();
    arenaChanged.connect(*this, [this](const ArenaEvent&) { showArenaRanking(); });
}

void HeroPanel::showArenaRanking() {
    if (leadHeroBadges.arenaRank == g_leadHero.areaLvl) return;
    leadHeroBadges.arenaRank = g_leadHero.areaLvl;
    // The name is redrawn only while the lead hero is on the page. For another hero the new rank
    // waits in leadHeroBadges until he is loaded again. The test for 0 covers the time before the
    // first load.
    if (hero_id != 0 && hero_id == g_leadHero.hero_id) box->showName(summarizeHero(hero_id), leadHeroBadges);
}

void HeroPanel::addFigureButtons() {
    const auto chooseCostume = [this] {
        // The costume screen may outlast this page, so the callback holds a handle and checks it
        // instead of capturing the panel itself.
        FashionLayer::show([panel = Handle<HeroPanel>(*this)] {
            if (panel) panel->updateHeroAction();
        });
    };
    const auto upgrade = [] {
        closeScreen<BaseLayer>();
        UpgradeHeroLayer::show();
    };
    menuItem_fashion = box->add<PictureButton>(buttonPair("UI/bag_costume"), ROUND_BUTTON, chooseCostume).at(62, 38);
    menuItem_upgrade = box->add<PictureButton>(buttonPair("UI/bag_upgrade"), ROUND_BUTTON, upgrade).at(138, 38);
}

void HeroPanel::addLevelLine() {
    constexpr Point BAR{138, LEVEL_Y};
    // The label starts at 8 and is given 64 units, so it ends by 72. The bar, 124 wide and centred
    // at 138, begins at 76.
    levelLine = add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(8, LEVEL_Y).fitted(64);
    expBar = add<PictureBar>("UI/ui_4_276_1.png", "UI/ui_4_276_2.png", EXP_BAR).anchored(Anchor::Center).at(BAR);
    // On the bar, so that a hero without one, the companion, has no tip either.
    expBar->add<Button>(Size{EXP_BAR.width, 20}, [this] { showExperienceTip(); }).at(EXP_BAR.center());
}

void HeroPanel::addButtonRow() {
    // Places count from the left, 67 units apart: the middles fall at 37, 104 and 171, which
    // leaves 3 units between buttons 64 wide.
    const auto addButton = [this](std::string_view textKey, int place, Button::Callback onTap) -> Button& {
        return add<TextButton>(commonText(textKey), std::move(onTap), BUTTON).at(37 + place * 67, BUTTONS_Y);
    };
    addButton("GENERAL_DETAIL_PROP", 0, HeroAttrInfoLayer::show);
    rolePropItem = addButton("ROLE_DETAIL_PROP", 1, MainHeroAttrLayer::show);
    // Shares place 1 with the button above. They never show together after a load: that one is for
    // the lead hero alone, and isCanInherite refuses him.
    menuItem_inherit = addButton("inherit.label.text", 1, [this] {
        closeScreen<BaseLayer>();
        InheritLayer::show(hero_id);
    });
    menuItem_swap = addButton("common.text.swapFast", 2, [this] {
        add<SwapPopup>(hero_id).anchored(Anchor::BottomRight).at(SIZE.width - 4, BUTTONS_Y + 14).z(2);
    });
}

void HeroPanel::loadGeneralEqInfo(int heroId) {
    const OwnedHero* hero = findOwnedHero(heroId);
    // A hero that is not owned changes nothing, and the page keeps the one it had. Past this check
    // hero_id must be set first, since showWornItems and updateHeroAction read it.
    if (!hero) return;
    hero_id = heroId;
    const bool isLead = heroId == g_leadHero.hero_id;

    gaveMark->setVisible(hero->inherit_state & OwnedHero::GAVE_INHERITANCE);
    tookMark->setVisible(hero->inherit_state & OwnedHero::TOOK_INHERITANCE);
    levelLine->setText(joinWords({commonText("common.text.level"), ":", hero->level}));
    expBar->update(hero->exp, expToNextLevel(hero->level));
    expBar->setVisible(!isHeroBeauty(heroId));
    HeroSummary shown = summarizeHero(heroId);
    // The companion goes by the name that her own table gives her, in the colour of her hero's row.
    const BeautyConfig* companion = isHeroBeauty(heroId) ? findBeautyHero(heroId) : nullptr;
    if (companion) shown.name = companion->name;
    box->showName(shown, isLead ? leadHeroBadges : RoleBadges{});

    menuItem_upgrade->setVisible(isHeroCanBeUpgrade(heroId));
    menuItem_inherit->setVisible(isCanInherite(heroId));
    menuItem_fashion->setVisible(isLead);
    rolePropItem->setVisible(isLead);
    menuItem_swap->setVisible(!isHeroBeauty(heroId));

    showWornItems();
    box->showPotential(getHeroPropertyByID(heroId).potential);
    updateHeroAction();
}

void HeroPanel::showWornItems() {
    box->clearSlots();
    const auto worn = wornBySlot(allEquipments, hero_id);
    // The index is the same in the worn list and in the box. An empty slot has a null entry and
    // gets no cell, which markSelected and wornItemAt allow for.
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        if (worn[slot]) box->slot(slot).add<ItemCell>(*worn[slot]);
    }
}

// Also run when the costume screen calls back. The box skips a figure or a mark that has not
// changed, so repeating this does not restart them.
void HeroPanel::updateHeroAction() {
    box->showFigure(hero_id, heroIdleAnimation(hero_id));
    const OwnedHeartMethod* method = findWornHeartMethod(hero_id);
    box->showHeartMethod(method ? method->id : 0, method ? method->lvl : 0);
}

void HeroPanel::showExperienceTip() const {
    if (const OwnedHero* hero = findOwnedHero(hero_id))
        TipLayer::show(fmt::format("{}/{}", hero->exp, expToNextLevel(hero->level))).placeNear(*expBar);
}

std::optional<std::int64_t> HeroPanel::wornItemAt(Point onScreen) const {
    const std::optional<int> slot = box->slotAt(onScreen, ItemCell::SIZE.width / 2);
    const ItemInstance* item = slot ? wornBySlot(allEquipments, hero_id)[*slot] : nullptr;
    return item ? std::optional(item->id) : std::nullopt;
}

std::optional<int> HeroPanel::decorationSlotAt(Point onScreen) const {
    const std::optional<int> slot = box->slotAt(onScreen, DECORATION_REACH);
    // An empty optional compares as less than any number, so a point near no slot fails this test
    // just as an ordinary slot does. The reach of 35 goes beyond the 20 units from a slot's middle
    // to its edge, which makes dropping easier.
    return slot >= FIRST_DECORATION_SLOT ? slot : std::nullopt;
}

void HeroPanel::markSelected(std::int64_t itemId) {
    const auto worn = wornBySlot(allEquipments, hero_id);
    // Goes through all the slots, so the former mark is cleared as the new one is set. An id that
    // no slot holds leaves every cell unmarked.
    for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
        if (auto* cell = box->slot(slot).findChild<ItemCell>())
            cell->setSelected(worn[slot] && worn[slot]->id == itemId);
    }
}

}  // namespace ink
