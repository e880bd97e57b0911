#pragma once

#include "platform/engine/Button.h"

namespace ink {

struct FloorCondition;

/// Tells what is still lacking for the next floor. Once nothing is, a tap on it sends the lead hero there.
class NextFloorSign : public Node {
public:
    explicit NextFloorSign(std::function<void()> goOn);

    /// `condition` is null where there is none. `killed` is below 0 once the kills are done.
    void show(const FloorCondition* condition, int killed);
    /// The lead hero has beaten so many of that NPC.
    void countKills(int npcId, int count);

private:
    void updateEnterCond();
    void refresh();
    void open();
    std::vector<TextRun> whatIsLacking() const;

    /// Null without a condition, and once it is met.
    const FloorCondition* nextFloorCondition = nullptr;
    int killed_npc_count = 0;
    Handle<Button> heading;
    Handle<Label> conditionLine;
};

}  // namespace ink
