#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_estate.h"
#include "game/toolkit/Window.h"

namespace ink {

class PlayerList;
class TabRow;

/// Invites friends and gang members as guests of the player's estate.
class InviteListLayer : public Dialog {
public:
    enum class Tab { Friends = 1, Gang = 2 };

    static void show(Tab marked = Tab::Friends);
    /// Tips the server's answer to an invitation, whether or not the picker is open.
    static void createVisitorRelationResult(VisitorRelationResult result);

    explicit InviteListLayer(Tab marked);

    void getGangAndFriendsMemberResult();
    /// Call it on the open picker when the estate's guests or masters have changed.
    void updateListContent();

private:
    void openTab(Tab tab);
    void addRow(std::int64_t roleId, const std::string& name, int level);

    std::optional<Tab> current;
    Handle<TabRow> tabs;
    Handle<PlayerList> list;
};

}  // namespace ink
