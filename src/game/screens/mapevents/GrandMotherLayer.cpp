/*
 * Opens a small box when the player talks to the granny in the city, and turns the answer into
 * either a walk to the bridge or nothing. The NPC hook calls the static show, the constructor
 * builds the whole box once, and its buttons either remove it or go through helpHer. It keeps no
 * state of its own.
 */
#include "game/screens/mapevents/GrandMotherLayer.h"

#include "game/screens/city/CityNpc.h"
#include "game/screens/mapevents/BridgeLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

// The talk that is passed in goes unused, so the box is the same whatever led to it.
const NpcScreen opensGrandmother{NpcFunction::Grandmother, [](const NpcTalk&) { GrandMotherLayer::show(); }};

constexpr Color NAME_COLOR{0, 255, 255}, LINE_COLOR{251, 243, 189};
// The answers are wide enough for the longer Vietnamese one to keep to a line.
constexpr Size BOX{348, 103.5}, ANSWER{84, 24};

}  // namespace

void GrandMotherLayer::show() {
    // A second talk while the box is up leaves the first one standing instead of stacking another
    // over it.
    if (findOpen<GrandMotherLayer>()) return;
    runningScene().add<GrandMotherLayer>();
}

GrandMotherLayer::GrandMotherLayer() {
    setTag(GRANDMOTHER_LAYER_TAG);
    auto& box = add<DynamicSprite>("UI/ui_13_7.png").sized(BOX).at(SCREEN_CENTER);
    box.add<DynamicSprite>("TaskHead/1030077.png").anchored(Anchor::BottomLeft).at(-8, 7);
    box.add<Label>(commonText("bridge.label.grandmother"), 10, NAME_COLOR)
        .anchored(Anchor::Left)
        .at(120, 84)
        .fitted(180);
    box.add<Label>(commonText("bridge.label.question"), 10, LINE_COLOR)
        .anchored(Anchor::TopLeft)
        .at(120, 74)
        .boxed({218, 36}, Align::Left, VerticalAlign::Top);
    box.add<CloseButton>([this] { removeFromParent(); }, CloseButton::PANEL).at(326, 87);
    box.add<TextButton>(
           buttonPair("UI/ui_7_65"), commonText("bridge.label.geiwo"), [this] { helpHer(); }, ANSWER)
        .at(180, 20);
    box.add<TextButton>(
           buttonPair("UI/ui_7_65"), commonText("bridge.label.mang"), [this] { removeFromParent(); }, ANSWER)
        .at(280, 20);
}

void GrandMotherLayer::helpHer() {
    // With an evil value of 0 the tip shows and the box stays open; otherwise the box goes first,
    // so that it does not lie over whatever the bridge's check opens.
    if (g_leadHero.evil_val == 0) return showTip("bridge.label.sorry");
    removeFromParent();
    BridgeLayer::checkResource();
}

const ListedScreen<GrandMotherLayer> listed;

}  // namespace ink
