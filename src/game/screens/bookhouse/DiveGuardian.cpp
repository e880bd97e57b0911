#include "game/screens/bookhouse/DiveGuardian.h"

#include <fmt/format.h>

#include "game/toolkit/LifeBarNode.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr int WANDER_ACTION = 1;
constexpr double WANDER_SPEED = 200;
constexpr double POSE_FRAME_SECONDS = 0.2;
constexpr double STRIKE_FRAME_SECONDS = 0.05;
/// A guardian's frames draw its feet this far above their foot: the frame stands that far below the item's bottom, so
/// that the figure stands on its spot and fills the item, with the life bar and the name over its head.
constexpr double FEET_IN_FRAME = 65;

}  // namespace

DiveGuardian::DiveGuardian(int areaId, int modelId, const std::string& name, Callback onTap)
    : Button(SIZE, std::move(onTap)), areaId(areaId), modelId(modelId) {
    setAnchor(Anchor::Bottom);
    figure = add<DynamicActionSprite>().anchored(Anchor::Bottom).at(SIZE.width / 2, -FEET_IN_FRAME);
    figure->setPicture("NPCModel/npc.png");
    lifeBar = add<LifeBarNode>().at(SIZE.width / 2, SIZE.height + 4);
    add<Label>(name, 8, Color::YELLOW).at(SIZE.width / 2, SIZE.height + 14);
    idle();
}

void DiveGuardian::setLife(double current, double total) {
    lifeBar->update(current, total);
}

void DiveGuardian::wanderTo(Point destination) {
    const double seconds = (destination - position()).length() / WANDER_SPEED;
    // It faces right unless the spot lies to its left.
    figure->setFlipX(destination.x >= position().x);
    play("_zd", {.delay = POSE_FRAME_SECONDS, .forever = false});
    stopAction(WANDER_ACTION);
    run(sequence(moveTo(seconds, destination), call([this] { idle(); })), WANDER_ACTION);
}

bool DiveGuardian::isWandering() const {
    return hasAction(WANDER_ACTION);
}

void DiveGuardian::strike(Point opponent, std::function<void()> then) {
    stopAction(WANDER_ACTION);
    // Facing left toward a hero on its left, mirrored toward one on its right.
    figure->setFlipX(opponent.x >= position().x);
    play("_gj", playedOnce(*this, STRIKE_FRAME_SECONDS, [this, then = std::move(then)] {
             idle();
             if (then) then();
         }));
}

void DiveGuardian::play(const std::string& pose, AnimationOptions options) {
    figure->play(fmt::format("NPCModel/{}{}", modelId, pose), std::move(options));
}

void DiveGuardian::idle() {
    play("_dj", {.delay = POSE_FRAME_SECONDS});
}

}  // namespace ink
