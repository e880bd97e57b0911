#pragma once

#include <functional>
#include <string>

#include "game/protocol/protocol_c2s_friends.h"
#include "game/state/Asker.h"
#include "platform/engine/Node.h"

/// What the name card, the friend screen and the list of nearby players offer to do with a player.
namespace ink {

struct PlayerAction {
    std::string label;
    std::function<void()> perform;
    /// Asked as its button is tapped; none closes the panel always.
    std::function<bool()> keepsPanelOpen;

    /// What its button on `panel` does.
    std::function<void()> from(Node& panel) const;
};

PlayerAction showInfoAction(const std::string& name);
PlayerAction talkAction(const std::string& name);
PlayerAction relationAction(Relation relation, const std::string& name);
PlayerAction enterEstateAction(std::int64_t roleId);
/// A button that only tells that it has no use yet.
PlayerAction unavailableAction(std::string label);

/// Asks for a player's heroes behind the busy indicator, the player's own name included: they come back read-only.
void askHeroDetails(const std::string& name);
/// The yes to it comes back as the answer to `asker`.
void requestRelation(Relation relation, const std::string& name, Asker asker = {});
/// Asks for a list behind the busy indicator; the list of friends comes back as the answer to `asker`.
void queryRelations(FriendListKind kind, Asker asker = {});

}  // namespace ink
