#include "game/screens/map/FunctionNpc.h"

#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {
namespace {

constexpr Point ANCHOR{0, 0.8};

}  // namespace

FunctionNpc::FunctionNpc(const std::string& modelId, std::string_view name, Callback onTap, Size size)
    : Button(size, std::move(onTap)) {
    constexpr Color NAME_COLOR{0, 204, 0};
    setAnchor(ANCHOR);
    auto& body = add<DynamicActionSprite>().anchored(Anchor::Bottom).at(size.width / 2, 0);
    body.setPicture("NPCBody/npc.png");
    body.play("NPCBody/" + modelId);
    add<CaptionedSprite>("UI/ui_13_371.png", Size{58, 12}, name, 8, NAME_COLOR)
        .anchored(Anchor::Bottom)
        .at(size.width / 2, size.height + 5);
}

Point FunctionNpc::feet() const {
    return position() + Point{size().width / 2, -ANCHOR.y * size().height};
}

}  // namespace ink
