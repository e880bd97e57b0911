#include "game/screens/heroes/HeroPubLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/Muting.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_order_tokens.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/GodHeroLayer.h"
#include "game/screens/heroes/TavernCard.h"
#include "game/screens/heroes/TavernPurse.h"
#include "game/screens/heroes/TokenExchangeLayer.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/state/HeroChoices.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemTips.h"
#include "game/state/Progress.h"
#include "game/state/Recruitment.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// Follows every touch over the tavern. Once the finger has gone more than 5 units up or down, the touch is a drag
/// until it ends, although the list itself starts to move only a little further on; a card takes no tap from it.
class TouchWatch : public Node {
public:
    TouchWatch() : Node(SCREEN) { setTouchedBeforeChildren(true); }

    bool isDrag() const { return drag; }

protected:
    Claim onTouchBegan(const Touch&) override {
        drag = false;
        return Claim::Share;
    }
    void onTouchMoved(const Touch& touch) override {
        constexpr double MOVED_ALONG = 5;
        if (std::abs(toLocal(touch.location).y - toLocal(touch.start).y) > MOVED_ALONG) drag = true;
    }

private:
    bool drag = false;
};

namespace {

const MenuScreen opensTavern{MenuSlot::Tavern, HeroPubLayer::show};

const GuidedScreen<HeroPubLayer> guided{"HeroPubLayer"};

constexpr Size VIEW{435, 246.5};
constexpr int COLUMNS = 3, VISIBLE_ROWS = 3;
constexpr Size CARD_PITCH{150, 82.5};
constexpr double CARD_HEIGHT = 79.5;
constexpr double FADE_SECONDS = 0.5;
constexpr int TREASURE_HUNT_LEVEL = 19;

void enterTavern() {
    // The map's traffic means nothing here: it is dropped from now on, while the map's scene fades out, and while the
    // tavern stands; the map's scene listens again when it is built.
    muteMapTraffic(runningScene());
    runAppScene([](Scene& scene) { scene.add<HeroPubLayer>(scene.add<TavernPurse>()); }, FADE_SECONDS);
}

void openTreasureHunt() {
    if (!functionIsOpen(GameFunction::Fossick)) return showTip("ALERT_SYSTEM_NOT_OPEN3", TREASURE_HUNT_LEVEL);
    HuntLayer::checkResource(HeroPubLayer::show);
}

}  // namespace

const ListedScreen<HeroPubLayer> listed;

void HeroPubLayer::show() {
    withResources({"UI/ui_13_673.png", "UI/ui_13_674.png", "UI/ui_13_675_1.png", "UI/ui_13_675_2.png",
                   "UI/ui_13_675_3.png", "UI/ui_13_675_4.png"},
                  enterTavern, {.cacheOnly = true, .fetchAll = true});
}

void HeroPubLayer::close() {
    GameInit::gameStart();
}

void HeroPubLayer::recruitedHeroByID(int heroId) {
    if (!checkRecruitment(heroId)) return;

    const auto invite = [heroId] {
        // Only this hero joining ends the wait: a refused invitation leaves the indicator to its time-out, and so
        // does another hero who joins late, whose invitation the player gave up waiting for.
        waitUntilDone<Packet_S2C_HeroRecruiteResult>([heroId](const Packet_S2C_HeroRecruiteResult& reply) {
            return reply.ret == RecruitResult::Recruited && reply.hero_id == heroId;
        });
        inviteHero(heroId);
        if (HeroPubLayer* tavern = findOpen<HeroPubLayer>()) tavern->keepScroll();
        NewGuideLayer::removeGuideLaye();
    };
    const std::optional<RecruitTokens> tokens = recruitTerms(heroId).tokens;
    if (!tokens) return invite();

    const std::string question =
        commonText("R_69", tokens->count, g_items.at(tokens->itemId()).itemName, g_heroes.at(heroId).name);
    ink::confirm(runningScene(), g_invite_hero, question, invite, {.onNo = [] { g_invite_hero.setAsks(true); }});
}

HeroPubLayer::HeroPubLayer(TavernPurse& purse) : TavernScreen("UI/ui_13_673.jpg", 0), purse(purse) {
    setTag(HEROPUB_LAYER_TAG);
    muteMapTraffic(*this);
    muteItemRewardTips(*this);
    view = add<ScrollView>(VIEW).at((SCREEN.width - VIEW.width) / 2, (SCREEN.height - VIEW.height) / 2);
    addFootButton("UI/ui_7_184", 30, openTreasureHunt);
    if (functionIsOpen(GameFunction::GodHero)) addFootButton("UI/ui_7_183", 76, GodHeroLayer::show);
    // The newest child, so that it sees each touch before the cards do.
    touches = add<TouchWatch>();

    const auto refresh = [this] {
        updateResourceInfo(heldOrderTokens());
        updateHeroList();
    };
    refresh();
    // Only a recruitment counts the tokens and lists the heroes again while the tavern stands: any other change to
    // the roster, such as a hero's experience, leaves the list where the player scrolled it.
    heroRecruited.connect(*this, [refresh](int) { refresh(); });
    orderTokensExchanged.connect(*this, [this] { updateResourceInfo(exchangedOrderTokens); });
    tokenExchangeAnswered.connect(*this, [](bool exchanged) {
        // The counts are booked in any case; the tip tells of the exchange only while the tavern, the god heroes or
        // the exchange stands on top, not over the hero window or a scene that the player went on to meanwhile.
        Node& top = screenOnTop();
        if (!dynamic_cast<TavernScreen*>(&top) && !dynamic_cast<TokenExchangeLayer*>(&top)) return;
        showTip(exchanged ? "recurite.exchange.success" : "R_ERROR_2");
    });
}

void HeroPubLayer::onEnter() {
    NewGuideLayer::showCurrentStep(*this);
}

void HeroPubLayer::keepScroll() {
    keptOffset = view->offset().y;
}

void HeroPubLayer::updateResourceInfo(const TokenCounts& tokens) {
    orderType = tokens;
    purse->showTokens(tokens);
}

void HeroPubLayer::updateHeroList() {
    const std::vector<int> heroList = sorteRecuriteHeroesList();
    const int count = static_cast<int>(heroList.size());
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    const double height = std::max(rows, VISIBLE_ROWS) * CARD_PITCH.height + 1;
    view->content().removeAllChildren();
    view->setContentSize({VIEW.width, height});

    for (int index = 0; index < count; ++index) {
        const int column = index % COLUMNS, row = index / COLUMNS;
        const Point topLeft{column * CARD_PITCH.width, height - 2 - row * CARD_PITCH.height};
        view->content()
            .add<TavernCard>(heroList[index], orderType, [this] { return !touches->isDrag(); })
            .anchored(Anchor::TopLeft)
            .at(topLeft);
    }
    if (std::optional<double> kept = std::exchange(keptOffset, std::nullopt)) {
        // The offset is kept from the list's bottom. When the last row has just gone, the list is one card shorter
        // and the offset moves up by a card (not a whole row step), so the rows above stay nearly where they were.
        // Any list whose count fills its rows takes that step, whether or not a row went.
        if (*kept != 0 && count % COLUMNS == 0) *kept += CARD_HEIGHT;
        view->setOffset({0, *kept});
    } else {
        view->scrollToStart();
    }
}

}  // namespace ink
