#include "game/screens/bag/GeneralInfoLayer.h"

#include "game/screens/bag/BagPanel.h"
#include "game/screens/bag/HeroPanel.h"
#include "game/screens/bag/ItemGestures.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/GuideSeries.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/state/BagStore.h"
#include "game/state/FashionStore.h"
#include "game/state/HeroProperty.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemDetails.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/Messages.h"

namespace ink {
namespace {

const PageOf<GeneralInfoLayer> page{Page::GeneralInfo};
const ListedPage<GeneralInfoLayer> listed{Page::GeneralInfo};
const GuidedScreen<GeneralInfoLayer> guided{"GeneralInfoLayer"};

}  // namespace

GeneralInfoLayer::GeneralInfoLayer() {
    setTag(GENERALINFO_LAYER_TAG);
    hero = add<HeroPanel>().at(61, 8);
    bag = add<BagPanel>().at(271, 8);
    // A pill or a swap answered once the player has closed the window, or turned to another of its pages, and come
    // back tells nothing there: the page that asked is gone.
    leadHeroAttrsRaised.connect(*this, [this](const AttrMap& change, const Asker& asker) {
        if (!asker.stillOn(*this)) return;
        showGrowthTips(attrValue(change, ATTR_LIFE), attrValue(change, ATTR_ATK), attrValue(change, ATTR_DEF));
    });
    heroItemsSwapped.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) showTip("tip.swap.success");
    });
    // An item put on tells what it changed only on the page that asked, while it shows the hero that wears it and the
    // player waits for it: not over a window opened since, nor on another hero the player has chosen, nor once the
    // wait gave up or a later wearing waits.
    heroEquipped.connect(*this, [this](const Wearing& sent, bool isTold) {
        if (!isTold || !sent.asker.stillOn(*this) || hero->heroId() != sent.request.hero_id) return;
        showAttributeChangeTip(getEquipProperty(sent.request.old_equip_id).attrs,
                               getEquipProperty(sent.request.new_equip_id).attrs);
    });
}

void GeneralInfoLayer::onEnter() {
    list = add<GeneralListLayer>(HeroListOptions{.onPicked = [this](int heroId) { hero->loadGeneralEqInfo(heroId); },
                                                 .showsBeauty = true,
                                                 .offersDismissal = true,
                                                 .loadGuidePopCallBack = [this] { loadGuidePopCallBack(); },
                                                 .loadEqForGuid = [this] { loadEqForGuid(); }});
    // Over the panels for the dragged item's sake, and newer than the hero list: a finger that comes down anywhere on
    // the page, on a hero's head too, is offered to it first and calls off the details of a tap just before. It takes
    // no touch away from anything.
    add<ItemGestures>(*hero, *bag).z(1);
    const bool guideNeedsProps = NewGuideLayer::isAt({551, 604, 613, 751});
    bag->showTab(guideNeedsProps ? BagTab::Props : BagTab::Equipment);

    const auto reloadHero = [this] { hero->loadGeneralEqInfo(hero->heroId()); };
    heroesChanged.connect(*this, reloadHero);
    itemsChanged.connect(*this, reloadHero);
    // A costume worn or taken off changes the lead hero's figure and every hero's sums.
    fashionsChanged.connect(*this, reloadHero);
    itemsChanged.connect(*this, [this] { bag->reload(); });
    loadGuidePopCallBack();
}

void GeneralInfoLayer::loadGuidePopCallBack() {
    if (!showGuideStep()) NewGuideLayer::showCurrentStep(*this);
}

bool GeneralInfoLayer::showGuideStep() {
    if (NewGuideLayer::isAt({603, 614})) {
        pointAtGuideHero();
        return true;
    }
    if (const std::optional<int> item = guideItemOf(g_leadHero.guid_step)) {
        pointAtItem(*item);
        return true;
    }
    // A step that points at a cell of the bag by its place, at its foot or beside it, asks to use the item there.
    const GuideStep* row = g_newGuid.find(g_leadHero.guid_step);
    if (!row) return false;
    constexpr double INSIDE = 4;
    const Point spot{row->vx, row->vy};
    for (const Point probe : {Point{0, INSIDE}, Point{0, -INSIDE}, Point{INSIDE, 0}, Point{-INSIDE, 0}}) {
        if (const std::optional<Rect> cell = bag->cellAreaAt(spot + probe)) {
            pointAtCell(*cell);
            return true;
        }
    }
    return false;
}

void GeneralInfoLayer::loadEqForGuid() {
    bag->showTab(BagTab::Equipment);
    NewGuideLayer::showCurrentStep(*this);
}

void GeneralInfoLayer::pointAtItem(int modelId) {
    const std::optional<std::int64_t> itemId = getCurrentItemId(modelId);
    if (!itemId) return;
    const std::optional<Point> cell = bag->reveal(*itemId);
    if (cell) pointAtCell(Rect{*cell - ItemCell::SIZE.center(), ItemCell::SIZE});
}

void GeneralInfoLayer::pointAtCell(Rect cell) {
    // The bubble keeps off the other items of the page, which the series goes on to use, and off the tabs, the
    // counts and the buttons around the page.
    NewGuideLayer::showCurrentStepBeside(*this, cell, bag->areasBeside(cell));
}

void GeneralInfoLayer::pointAtGuideHero() {
    const HeroHead* head = list->findHead(GUIDE_HERO_ID);
    if (!head) return;
    const Rect place = head->screenBounds();
    // A head that is scrolled out of view gets no bubble.
    if (head->hitTest(place.center())) NewGuideLayer::showCurrentStep(*this, Point{place.right(), place.center().y});
}

}  // namespace ink
