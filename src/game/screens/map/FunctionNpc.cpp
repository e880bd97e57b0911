/*
 * Builds a tappable NPC out of an animated body, a name plate and, on request, a seller's mark.
 * These children are laid out from the box's bottom left corner, whereas the box itself is placed
 * by its anchor, which `feet` converts back.
 */
#include "game/screens/map/FunctionNpc.h"

#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {
namespace {

constexpr Point ANCHOR{0, 0.8};

}  // namespace

FunctionNpc::FunctionNpc(const std::string& modelId, std::string_view name, Callback onTap, Size size, Size plate)
    : Button(size, std::move(onTap)) {
    constexpr Color NAME_COLOR{0, 204, 0};
    setAnchor(ANCHOR);
    auto& body = add<DynamicActionSprite>().anchored(Anchor::Bottom).at(size.width / 2, 0);
    body.setPicture("NPCBody/npc.png");
    body.play("NPCBody/" + modelId);
    // `this->` is needed because the parameter of the same name, a size, hides the member.
    this->plate = add<CaptionedSprite>("UI/ui_13_371.png", plate, name, 8, NAME_COLOR)
                      .anchored(Anchor::Bottom)
                      .at(size.width / 2, size.height + 5);
}

Point FunctionNpc::feet() const {
    // A box of 40 by 80 at (100, 200) has its feet at (120, 136).
    return position() + Point{size().width / 2, -ANCHOR.y * size().height};
}

Node& FunctionNpc::addSellerMark() {
    return addSellerMark({size().width / 2, size().height});
}

Node& FunctionNpc::addSellerMark(Point foot) {
    constexpr Size MARK{60, 60};
    constexpr Size BUBBLE{34, 24};
    auto& mark = add<DynamicActionSprite>("Effect/1320118", 0.1).sized(MARK).anchored(Anchor::Bottom).at(foot);
    // Counted from the mark's own corner, so this is (30, 30).
    mark.add<DynamicSprite>("UI/520.png").at(MARK.center());
    // The bubble and its sign stand on the same foot, unlike the bubbles over the other heads.
    mark.add<DynamicSprite>("UI/398.png").sized(BUBBLE).anchored(Anchor::Bottom).at(30, 15);
    mark.add<DynamicSprite>("UI/397_5.png").anchored(Anchor::Bottom).at(30, 15);
    return mark;
}

}  // namespace ink
