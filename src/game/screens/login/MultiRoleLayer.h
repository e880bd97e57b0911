#pragma once

#include "game/state/LoginState.h"
#include "game/toolkit/Window.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// A test build's choice among an account's roles: the one in the middle of the list is picked.
class MultiRoleLayer : public ModalScreen {
public:
    /// With fewer than two roles there is no choice, and the login follows at once.
    static void show();

    explicit MultiRoleLayer(std::vector<QueriedRole> accountRoles);

private:
    void addList();
    int count() const { return static_cast<int>(roles.size()); }
    int rowInTheMiddle() const;
    Point offsetOf(int row) const;
    void select(int row);
    void updateSelRole();

    std::vector<QueriedRole> roles;
    /// From 0.
    int current = 0;
    Handle<ScrollView> list;
    Handle<Node> display;
    Handle<Label> nameLabel;
};

}  // namespace ink
