/*
 * Poses and moves the body that fighters and pets share. Each pose stops the node's actions and
 * queues its follow-up as a new one, so a later pose also drops the callback of an earlier one.
 */
#include "game/screens/battle/Combatant.h"

#include "game/screens/battle/BattleAnimations.h"
#include "game/toolkit/DynamicAction.h"

namespace ink {

Combatant::Combatant(BattleSide side, std::string modelPath, Point place)
    : home(place), ownSide(side), model(std::move(modelPath)) {
    setPosition(home);
    body = add<DynamicActionSprite>();
    body->setPicture("NPCModel/npc.png");
    body->setFlipX(isMirrored());
}

void Combatant::idle(double frameSeconds, std::function<void(const SpriteFrame&)> onShown) {
    stopAllActions();
    if (!model.empty()) body->play(animation(Pose::IDLE), {.delay = frameSeconds, .onBuilt = std::move(onShown)});
}

void Combatant::perform(const char* pose, double frameSeconds, Then then) {
    stopAllActions();
    // Without a model the wait is 0 and `then` still runs, so a placeholder does not hold up the
    // fight.
    const double seconds = model.empty() ? 0 : playIfAtHand(*body, animation(pose), frameSeconds);
    if (then) run(sequence(delay(seconds), call(std::move(then))));
}

void Combatant::runWith(Action move, Then then) {
    // Has to precede the move, which its `stopAllActions` would otherwise end.
    perform(Pose::RUN, 0.1);
    run(sequence(std::move(move), call(std::move(then))));
}

void Combatant::swing(Then then) {
    perform(Pose::ATTACK, 0.05, std::move(then));
}

}  // namespace ink
