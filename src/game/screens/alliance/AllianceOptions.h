#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace ink {

class Label;
struct AvatarInfo;

/// What the map does when a switch of its options changes; the switch has set its flag by then.
struct AllianceOptionHandlers {
    std::function<void()> onHealth, onHideLeague;
};

/// The alliance map's options at the left of the screen: life bars, kill mode and fight reports, with the hiding of
/// the own alliance's players during the seal event, and the player's attack and health clocks below them.
class AllianceOptions : public Node {
public:
    static constexpr Size SIZE{120, 118};

    AllianceOptions(bool forSeal, const AllianceOptionHandlers& handlers);

    /// The own figure's clocks, once a second.
    void showCooldowns(const AvatarInfo& own);

private:
    void addSwitch(int row, std::string_view titleKey, bool isOn, std::function<void(bool)> onChange);

    Handle<Label> attackCD, healthCD, restoreTitle, reviveTitle;
};

}  // namespace ink
