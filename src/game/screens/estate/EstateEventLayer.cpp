/*
 * Shows the estate's log in a scrolling dialog. Opening it sends for the estate's record, and the
 * rows follow later: estateEventsChanged calls loadEventList, which drops the old rows and builds
 * them anew from the stored log.
 */
#include "game/screens/estate/EstateEventLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateLog.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

const ListedScreen<EstateEventLayer> listed;

constexpr Size FRAME{400, 270};
constexpr Size VIEW{370, 180};
constexpr double FONT = 9;
constexpr double ROW_GAP = 4;
constexpr double TEXT_WIDTH = VIEW.width - 16;

}  // namespace

void EstateEventLayer::show() {
    openScreen<EstateEventLayer>();
}

EstateEventLayer::EstateEventLayer() : Dialog(FRAME) {
    setTag(ESTATE_EVENT_LAYER_TAG);
    setTitle(commonText("estate.event.text"));
    list = panel().add<ScrollView>(VIEW).anchored(Anchor::Bottom).at(FRAME.width / 2, 46);
    panel().add<TextButton>(commonText("common.label.close"), [this] { removeFromParent(); }).at(FRAME.width / 2, 24);
    estateEventsChanged.connect(*this, [this] { loadEventList(); });
}

// The log comes after the estate's record, as the server sends it.
void EstateEventLayer::onEnter() {
    Dialog::onEnter();
    send(Packet_C2S_GetEstateInfo{});
}

// Two passes, since a row's height is known only once its text is wrapped: the first makes the
// labels and sums their heights, the second places them from the top down.
void EstateEventLayer::loadEventList() {
    list->content().removeAllChildren();
    std::vector<std::unique_ptr<Label>> rows;
    double height = 0;
    for (const EstateEvent* event : eventsNewestFirst()) {
        auto& row = *rows.emplace_back(std::make_unique<Label>(eventLine(*event), FONT));
        row.wrapped(TEXT_WIDTH, Align::Left);
        height += row.height() + 2 * ROW_GAP;
    }
    // Never lower than the view, so that a short log starts at its top: rows of 60 in all give a
    // content of 180, rows of 300 give 300.
    list->setContentSize({VIEW.width, std::max(VIEW.height, height)});
    double top = std::max(VIEW.height, height);
    for (std::unique_ptr<Label>& label : rows) {
        // Measured before the label is moved into its backing. A label 12 high takes 20, with a
        // backing of 18.
        const double tall = label->height() + 2 * ROW_GAP;
        auto& backing =
            list->content().add<Node>(Size{VIEW.width - 4, tall - 2}).anchored(Anchor::Top).at(VIEW.width / 2, top);
        addBacking(backing, "UI/ui_13_237.png");
        backing.addChild(std::move(label)).anchored(Anchor::Left).at(6, (tall - 2) / 2);
        top -= tall;
    }
    list->scrollToStart();
}

}  // namespace ink
