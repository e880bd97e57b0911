#pragma once

#include <array>

#include "game/toolkit/Window.h"

namespace ink {

/// The panels through which a role gets an alliance: pick one, follow the gang into its own, or wait for the gang's
/// owner to choose. None has a close button; each stays until its request succeeds.
class ChooseAlliancesLayer : public ModalScreen {
public:
    enum class Kind { Pick, Follow, Wait };
    /// Where a scene that is being built puts the panel, and where one that runs does.
    static constexpr int Z_ON_NEW_SCENE = 8, Z_ON_RUNNING_SCENE = 64;

    /// The pick panel on the running scene, for a role without an alliance.
    static void show();
    static void create(Scene& scene);
    /// Asks whether to follow the gang into its alliance.
    static void createFollowOrNot(Scene& scene);
    /// Tells the player to wait for the choice of the gang's owner.
    static void createWaitOrNot(Scene& scene);
    static void closeOpen();

    ChooseAlliancesLayer(Kind kind, int z);

    Kind kind() const { return m_kind; }
    /// The alliance whose emblem was touched last; 0 for none.
    int chosen() const { return m_chosen; }

private:
    void buildPick();
    void buildFollow();
    void buildWait();
    void choose(int alliance);
    void join(int alliance);
    void leaveGang();

    Kind m_kind;
    int m_chosen = 0;
    std::array<Handle<Node>, 3> emblems;
    Handle<Node> selection;
};

}  // namespace ink
