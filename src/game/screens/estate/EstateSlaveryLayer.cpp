#include "game/screens/estate/EstateSlaveryLayer.h"

#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/estate/OtherEstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/estate/ServantPopups.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/EstateServant.h"
#include "game/state/EstateStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

namespace {

const ListedScreen<EstateSlaveryLayer> listed;

constexpr Size FRAME{300, 190};
constexpr Size ACTION{44, 44};
constexpr Size PORTRAIT{90, 120};
constexpr double ACTION_X = 50;
constexpr double FRAME_SECONDS = 0.1;

struct ServantAction {
    const char* icon;
    const char* caption;
};

ServantAction actionOf(EstateSlaveryLayer::Kind kind) {
    switch (kind) {
        case EstateSlaveryLayer::Kind::Level: return {"UI/114_1.png", "UI/113.png"};
        case EstateSlaveryLayer::Kind::Massage: return {"UI/116_1.png", "UI/112.png"};
        case EstateSlaveryLayer::Kind::Dance: return {"UI/117_1.png", "UI/111.png"};
        case EstateSlaveryLayer::Kind::Tease: break;
    }
    return {"UI/118_1.png", "UI/110.png"};
}

// A raise ends with its effect and the new level's words on the own estate that asked for it. Granted after the player
// gave up the wait, it is booked, and what the player went on to, there or elsewhere, stays as it is.
const bool raisedFollowed = [] {
    servantRaised.connect(Owner::forever(), [](const Asker& askedOn) {
        if (!isStillOpen(askedOn) || !findOpen<SelfEstateLayer>()) return;
        if (auto* open = findOpen<EstateSlaveryLayer>()) open->removeFromParent();
        openScreen<ServantRaisedLayer>();
    });
    // The fight is the tease's answer: it plays over the estate whose servant was teased, whatever is open there, and
    // not over the city or another estate that the player went on to. The server has fought it, so one granted after
    // the wait gave up plays there too.
    servantTeased.connect(Owner::forever(), [](ReportID report, std::int64_t host) {
        const auto* ground = findOpen<OtherEstateLayer>();
        if (!ground || ground->host() != host) return;
        SingleBattleLayer::playReport({.id = report,
                                       .winCallback =
                                           [] {
                                               showTipText(servantText("Molest_Result_Succeed"), {255, 255, 153});
                                           },
                                       .failedCallback =
                                           [] {
                                               showTipText(servantText("Molest_Result_Fail"), {255, 255, 153});
                                           }});
    });
    return true;
}();

}  // namespace

ServantRequests::Raise EstateSlaveryLayer::raiseAsker() {
    EstateSlaveryLayer* servant = findOpen<EstateSlaveryLayer>();
    // Not the estate's ground: the new level rebuilds that before the raise is shown.
    return {.estate = findOpen<SelfEstateLayer>() ? Asker(runningScene()) : Asker(),
            .screen = servant ? Asker(*servant) : Asker()};
}

void EstateSlaveryLayer::show(const std::optional<Packet_S2C_VisitResult>& visit) {
    openScreen<EstateSlaveryLayer>(visit);
}

EstateSlaveryLayer::EstateSlaveryLayer(std::optional<Packet_S2C_VisitResult> shown)
    : PopupPanel(FRAME), visit(std::move(shown)) {
    const int level = visit ? visit->servantLvl : EstateInfo.servantLvl;
    const ServantLevelConfig* row = servantRow(level);
    // Her picture alone tells who serves: the panel names neither her nor her level.
    if (row) panel().add<DynamicSprite>("UI/" + row->imageIco + "_1.png", PORTRAIT).sized(PORTRAIT).at(225, 72);
    if (visit) {
        addActionButton(Kind::Tease, 95);
    } else {
        addActionButton(Kind::Level, 150);
        addActionButton(Kind::Massage, 95);
        addActionButton(Kind::Dance, 40);
    }
    // A service asked from a servant screen closed since plays its star on none opened after it.
    servantServed.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) showStarAction();
    });
}

void EstateSlaveryLayer::addActionButton(Kind kind, double y) {
    const ServantAction action = actionOf(kind);
    auto& button = panel()
                       .add<PictureButton>(ButtonArt{"UI/servant_button.png"}, ACTION,
                                           [this, kind] { openScreen<ServantActionPopup>(kind, visit); })
                       .withPicture(action.icon);
    button.at(ACTION_X, y);
    actionButtons[kind] = button;
    panel().add<DynamicSprite>(action.caption, Size{40, 14}).at(ACTION_X + 52, y);
    // The level's button glows while the next level can be paid, in money or in gold.
    if (kind == Kind::Level && canRaiseServant()) {
        button.add<DynamicActionSprite>("Effect/1320093", FRAME_SECONDS).at(ACTION.center());
    }
}

void EstateSlaveryLayer::onEnter() {
    PopupPanel::onEnter();
    pointAtService();
}

void EstateSlaveryLayer::pointAtService() {
    for (const auto& [kind, step] : {std::pair{Kind::Massage, GUIDE_MASSAGE}, {Kind::Dance, GUIDE_DANCE}}) {
        const auto button = actionButtons.find(kind);
        if (!NewGuideLayer::isAt({step}) || button == actionButtons.end() || !button->second) continue;
        // The caption stands right of the button, so the bubble stands left of it.
        NewGuideLayer::show(*this, step, NewGuideLayer::facing(*button->second, step, GuideDirection::Left),
                            GuideDirection::Left);
    }
}

void EstateSlaveryLayer::showStarAction() {
    playEffectOnce(panel(), "Effect/1320094", FRAME_SECONDS).at(FRAME.width / 2, 20);
}

}  // namespace ink
