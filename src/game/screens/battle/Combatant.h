#pragma once

#include "game/protocol/BattleReport.h"
#include "platform/base/Signal.h"
#include "platform/engine/Node.h"

namespace ink {

class DynamicActionSprite;
struct SpriteFrame;

/// The suffixes of a figure's animations.
struct Pose {
    static constexpr const char* IDLE = "_dj";
    static constexpr const char* RUN = "_cy";
    static constexpr const char* ATTACK = "_gj";
    static constexpr const char* HURT = "_sj";
    static constexpr const char* FALL = "_sw";
};

/// What fighters and pets share: a body centred on the node's position, and a place to return to.
class Combatant : public Node {
public:
    using Then = std::function<void()>;

    BattleSide side() const { return ownSide; }
    /// Pictures face left, so the left side is drawn mirrored.
    bool isMirrored() const { return ownSide == BattleSide::Attacker; }
    /// Empty for a figure that has nothing but the placeholder.
    std::string animation(const char* pose) const { return model.empty() ? model : model + pose; }

    /// Something that its info panel shows has changed.
    Signal<> changed;

protected:
    static constexpr double RUN_SECONDS = 0.2;

    Combatant(BattleSide side, std::string modelPath, Point place);

    // Each pose ends the move that the figure was making, and what was to follow it.
    void idle(double frameSeconds, std::function<void(const SpriteFrame&)> onShown = {});
    void perform(const char* pose, double frameSeconds, Then then = {});
    void runWith(Action move, Then then);
    void swing(Then then);

    const Point home;

private:
    BattleSide ownSide;
    std::string model;
    Handle<DynamicActionSprite> body;
};

}  // namespace ink
