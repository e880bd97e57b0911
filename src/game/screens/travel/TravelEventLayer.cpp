#include "game/screens/travel/TravelEventLayer.h"

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/friends/PlayerNameCard.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/state/TravelEventLog.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double LINE_FONT = 10, LINE_WIDTH = 320;
constexpr Color LINK_GREEN{0, 255, 0};

// The log opens once its last page has come, over the board that asked for it while the player still waits there: one
// that comes after the player has left the board opens nothing, over the city or over the board opened since, nor
// over the board he stayed on once the wait gave up.
const bool opensOnLog = (travelChanged.connect(Owner::forever(),
                                               [](const TravelChange& change) {
                                                   if (change.kind == TravelChange::Kind::Events && change.waitedFor &&
                                                       change.asker.stillOn(findOpen<TravelLayer>())) {
                                                       TravelEventLayer::show();
                                                   }
                                               }),
                         true);

/// A row of the log: the line, a tap on which opens the named player's card, and the replay of its fight.
std::unique_ptr<Node> eventRow(const TravelEventInfo& event) {
    const TravelPlayer* player = travelEventPlayer(event);
    auto face = std::make_unique<DynamicSprite>("UI/ui_13_221.png");
    face->sized(TravelEventLayer::ROW);
    face->add<Label>(travelEventLine(event), LINE_FONT)
        .anchored(Anchor::Left)
        .at(4, TravelEventLayer::ROW.height / 2)
        .wrapped(LINE_WIDTH);
    Button::Callback showCard;
    if (player) {
        showCard = [card = PlayerCard{.name = player->name, .innerQuality = InnerQuality(player->innerForceLvl)}] {
            PlayerNameCard::showTip(card);
        };
    }
    auto row = std::make_unique<Button>(std::move(face), std::move(showCard));
    if (const ReportID report = travelEventReport(event); report != 0) {
        row->add<WordButton>(inBrackets(commonText("TRAVEL_7_1")), LINE_FONT, LINK_GREEN,
                             [report] { SingleBattleLayer::playReport({.id = report}); })
            .anchored(Anchor::BottomRight)
            .at(TravelEventLayer::ROW.width - 2, 1)
            .z(1);
    }
    return row;
}

}  // namespace

void TravelEventLayer::show() {
    openScreen<TravelEventLayer>();
}

TravelEventLayer::TravelEventLayer() : Dialog(SIZE, "UI/ui_13_110.png") {
    setTitle(commonText("estate.event.text"));
    closeButton().setVisible(false);
    panel().add<DynamicScale9Sprite>("UI/ui_13_207.png", Size{VIEW.width + 6, VIEW.height + 6}).at(SIZE.width / 2, 116);
    view = panel().add<ScrollView>(VIEW).anchored(Anchor::Center).at(SIZE.width / 2, 116);
    panel()
        .add<PictureButton>(buttonPair("UI/ui_7_19"), Size{64, 24}, [this] { close(); })
        .at(SIZE.width / 2, 20)
        .captioned(commonText("common.label.close"), 11);

    const std::vector<TravelEventInfo> events = travelState.events.value_or(std::vector<TravelEventInfo>{});
    const double step = ROW.height + ROW_GAP;
    const double height = events.empty() ? 0 : step * static_cast<double>(events.size()) - ROW_GAP;
    view->setContentSize({VIEW.width, std::max(height, VIEW.height)});
    double top = std::max(height, VIEW.height);
    for (const TravelEventInfo& event : events) {
        view->content().addChild(eventRow(event)).at(VIEW.width / 2, top - ROW.height / 2);
        top -= step;
    }
    view->setDraggable(height > VIEW.height);
    view->scrollToStart();
}

const UnlistedScreen<TravelEventLayer> unlisted{"opens on the travel board's event log",
                                                [] { TravelEventLayer::show(); }};

}  // namespace ink
