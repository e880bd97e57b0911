#pragma once

#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_activity.h"
#include "game/toolkit/Window.h"

namespace ink {

class ClaimButton;
class ScrollView;

/// The older list of the server's table events: every event by name on the left, the chosen one's period, text and
/// steps on the right. It claims a step under the event's `_type`, and is told the answer while it waits for it. No
/// screen of the game opens it; it is kept for whoever opens it. The notices of a new or changed event do nothing
/// here.
class ActivityLayer : public Dialog {
public:
    /// Opens on the event `id` (the table's key), or on the first. The recharge event "5" that the table lacks is
    /// told as not open, and nothing opens.
    static void show(const std::string& id = {});

    explicit ActivityLayer(std::string id);

    /// Lists the table's events again and shows the chosen one.
    void updateActivitiesList();
    /// The answer to a claim: the step is marked claimed and the steps are drawn again where they were scrolled.
    void getRewardResult(const Packet_s2c_ActivityGetReward& result);
    /// Takes an event out of the table.
    void deleteActivity(const Packet_s2c_ActivityDelete& record);

    const std::string& selectedEvent() const { return selected; }
    /// The glow of an event's entry, or null when it has none.
    const Node* glowOf(const std::string& id) const;
    /// The claim button of a step of the chosen event, or null.
    ClaimButton* claimOf(int step) const;
    ScrollView& steps() const { return *stepList; }

private:
    struct Entry {
        std::string id;
        Handle<Button> button;
        Handle<Node> glow;
    };

    void choose(const std::string& id);
    /// Draws the chosen event's steps: from the top, or where they were scrolled.
    void showSteps(bool keepScroll);
    void claim(int step);

    /// The event that `show` named, until the player chooses one.
    std::string wanted;
    std::string selected;
    Handle<ScrollView> list;
    Handle<Node> details;
    Handle<ScrollView> stepList;
    std::vector<Entry> entries;
    std::vector<std::pair<int, Handle<ClaimButton>>> claims;
    /// The event and step of the claim sent last, -1 for none.
    std::string claimedEvent;
    int claimedStep = -1;
};

}  // namespace ink
