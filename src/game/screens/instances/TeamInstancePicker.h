#pragma once

#include <map>

#include "game/screens/instances/InstanceWidgets.h"

namespace ink {

class ScrollView;
struct TeamCopyConfig;

/// The team instances that are open to the player, over the drops of the selected one.
class TeamInstancePicker : public Node {
public:
    static constexpr Size SIZE{226, 274};

    /// `onPicked` runs for a tap on any other instance than the marked one.
    explicit TeamInstancePicker(const std::function<void(const TeamCopyConfig&)>& onPicked);

    void mark(const TeamCopyConfig& copy);
    /// An instance without a tile has no count.
    void setTeamCount(int copyId, int count);

private:
    struct Entry {
        Handle<Node> tile;
        Handle<Label> teamCount;
    };

    void addTile(const TeamCopyConfig& copy, int index, std::function<void()> onTap);
    void showDrops(int copyId);

    std::map<int, Entry> entries;
    std::optional<int> markedId;
    Handle<ScrollView> grid, drops;
    Handle<Node> selectionFrame;
};

}  // namespace ink
