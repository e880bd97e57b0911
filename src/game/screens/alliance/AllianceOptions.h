#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace ink {

class CountdownLabel;
class Label;

/// What the map does when a switch of its options changes; the switch has set its flag by then.
struct AllianceOptionHandlers {
    std::function<void()> onHealth, onHideLeague;
};

/// The alliance map's options at the left of the screen: life bars, kill mode and fight reports, and the player's
/// attack and health clocks below them. It counts the clocks down itself in the step of the map that builds it, and
/// shows each that the map books from its next second on, as the map shows its clocks once a second; they stay empty
/// until the first. During the seal event it has the hiding of the own alliance's players too, and no clocks, since
/// the border land counts none down then.
class AllianceOptions : public Node {
public:
    static constexpr Size SIZE{120, 118}, SEAL_SIZE{120, 92};

    AllianceOptions(bool forSeal, const AllianceOptionHandlers& handlers);

    void setAttackCooldown(int seconds);
    /// Restoring shows its count before reviving.
    void setLife(int restoreSeconds, int reviveSeconds);

private:
    void addSwitch(int row, std::string_view titleKey, bool isOn, std::function<void(bool)> onChange);
    void showHealthLine();

    Handle<CountdownLabel> attackCD, restoreCD, reviveCD;
    Handle<Label> restoreTitle, reviveTitle;
    /// The attack pause is at its last second, which still shows as a count.
    bool attackEnding = false;
};

}  // namespace ink
