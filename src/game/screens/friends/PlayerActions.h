#pragma once

#include <functional>
#include <string>

#include "game/protocol/protocol_c2s_friends.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Signal.h"

/// What the name card, the friend screen and the list of nearby players offer to do with a player.
namespace ink {

struct PlayerAction {
    std::string label;
    std::function<void()> perform;
    bool keepsPanelOpen = false;

    /// What its button on `panel` does.
    std::function<void()> from(Node& panel) const;
};

PlayerAction showInfoAction(const std::string& name);
PlayerAction talkAction(const std::string& name);
PlayerAction relationAction(Relation relation, const std::string& name);
PlayerAction enterEstateAction(std::int64_t roleId);
/// A button that only tells that it has no use yet.
PlayerAction unavailableAction(std::string label);

void requestRelation(Relation relation, const std::string& name);
/// Asks for a list behind the busy indicator.
void queryRelations(FriendListKind kind);

/// Six places for buttons in two columns, with a pointer towards the player whom they concern.
class OperatePanel : public FloatingBox {
public:
    enum class Side { Left, Right };

    /// `topRoom` is added above the first row.
    explicit OperatePanel(double topRoom = 0);

    /// Places count from 0, row by row.
    void addAction(int place, const PlayerAction& action);
    /// Puts the pointer on that edge at that share of the height, and moves the panel until it touches `target`.
    void pointAt(Point target, Side edge, double share);

    Signal<> closed;

private:
    void onExit() override { closed.emit(); }
};

}  // namespace ink
