#include "game/screens/heroes/GeneralListLayer.h"

#include <cmath>
#include <utility>

#include "game/formulas/WordSpacing.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/Dismissal.h"
#include "game/state/HeroStore.h"
#include "game/state/Progress.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

/// How far from its top the last picker was left.
double& keptScroll = roleStore<double>();

}  // namespace

GeneralListLayer::GeneralListLayer(HeroListOptions wanted) : options(std::move(wanted)) {
    // Asked before the heads, which keep a touch to themselves, so that it sees how far the finger goes.
    setTouchedBeforeChildren(true);
    if (options.onBag) addButton("UI/ui_7_33", "common.text.bag", [this] { openBag(); });
    if (options.offersDismissal && functionIsOpen(GameFunction::Pub)) {
        addButton("UI/ui_7_9", "general.ask.leave", [this] { requesLeave(); });
    }
}

void GeneralListLayer::addButton(const char* art, std::string_view textKey, Button::Callback onTap) {
    // Either button has the dismiss button's size, its picture at 0.7, which is as wide as the strip above it: the
    // bag's picture at its own size would reach over the page beside the strip.
    add<TextButton>(buttonPair(art), commonText(textKey), std::move(onTap), Size{49, 19}).at(SIZE.width / 2, -11);
}

void GeneralListLayer::onEnter() {
    initGeneralList();
    view->setOffset({0, view->minOffset().y + keptScroll});
    view->scrolled.connect(*this, [this] { keptScroll = view->offset().y - view->minOffset().y; });
}

Claim GeneralListLayer::onTouchBegan(const Touch& touch) {
    touchMoved = false;
    return hitTest(touch.location) ? Claim::Share : Claim::Pass;
}

void GeneralListLayer::onTouchMoved(const Touch& touch) {
    constexpr double MOVED_ALONG = 5;
    if (std::abs(toLocal(touch.location).y - toLocal(touch.start).y) > MOVED_ALONG) touchMoved = true;
}

void GeneralListLayer::initGeneralList() {
    std::vector<HeroSummary> heroes;
    for (const int id : sortRecuritedHeroes(options.showsBeauty)) heroes.push_back(summarizeHero(id));
    if (options.omitsFirstHero && !heroes.empty()) heroes.erase(heroes.begin());
    showHeads(heroes);
    if (heroes.empty()) return;

    const bool remembers = g_remeber_hero_id && findHead(*g_remeber_hero_id);
    pick(remembers ? *g_remeber_hero_id : heroes.front().id);
}

void GeneralListLayer::onHeadTapped(HeroHead& head) {
    const int tapped = head.heroId();
    // A screen that asks first (an unsaved reroll) gets the hero only once the player has answered yes, and such a tap
    // shows no tip: until then the pick and the remembered hero stay as they were, so that the list never marks a hero
    // that the screen does not show. The guide's hero steps belong to the hero screen, which never asks.
    if (tapped != picked && asksFirst([this, tapped] { pick(tapped); })) return;

    pick(tapped);
    // The owner shows the hero before the guide goes on, so that what the next step points at is on the panel that
    // stays. Only the hero screen has a way on from these steps; elsewhere the guide shows its next step itself.
    if (tapped == GUIDE_HERO_ID) {
        NewGuideLayer::completeIfAt({603}, options.loadGuidePopCallBack);
        NewGuideLayer::completeIfAt({614}, options.loadEqForGuid);
    }
    // The tip tells of the hero as he is at the tap: the heads stay up while a pill raises his level.
    if (!touchMoved) head.showInfoTip(summarizeHero(tapped));
}

bool GeneralListLayer::asksFirst(const std::function<void()>& leave) const {
    return options.asksBeforeLeaving && options.asksBeforeLeaving(leave);
}

void GeneralListLayer::pick(int heroId) {
    g_remeber_hero_id = heroId;
    markSelected(heroId);
    if (std::exchange(picked, heroId) != heroId) options.onPicked(heroId);
}

void GeneralListLayer::openBag() {
    const auto showBag = [this] {
        picked.reset();
        markSelected(picked);
        options.onBag();
    };
    if (picked && !asksFirst(showBag)) showBag();
}

void GeneralListLayer::requesLeave() {
    if (!picked || !checkDismissal(*picked)) return;

    const auto dismiss = [this, leaver = *picked] {
        dismissHero(leaver);
        initGeneralList();
    };
    // The question ends where the hero's name comes, after it.
    confirm(*this, joinWords({commonText("tip.request.leave"), summarizeHero(*picked).name}), dismiss, yesOrNo());
}

}  // namespace ink
