#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/state/AvatarInfo.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "platform/engine/Button.h"

namespace ink {

class RoleName;

struct AvatarOptions {
    /// The map shows life bars, and a role that waits to revive lies fallen.
    bool isShowHP = false;
    /// Without one, touches go through the figure.
    std::function<void()> onTap;
    bool isMineBattle = false;
    /// Every pose comes from these animations in place of the role's own, as on a map where all look alike:
    /// "NPCModel/1060234". Such a figure is 30 by 80 units, waits on "NPCModel/npc.png", and carries no titles, nor the
    /// own figure's ring.
    std::string lookAlike;
};

/// A player's figure with its name, titles, pet and effects. Its position is that of its feet.
class MapAvatar : public Button {
public:
    static constexpr double USUAL_STEP_SECONDS = 0.05;

    explicit MapAvatar(AvatarInfo role, const AvatarOptions& options = {});

    /// Whoever changes it calls the matching `show` below.
    AvatarInfo info;
    /// While a fight plays, the figure takes no walks.
    bool isLock = false;

    // Moving and posing

    /// Walks straight from where it stands and then idles. A later walk or `stand` calls `onArrival` off.
    /// Idles where it arrives, unless `idlesOnArrival` is off: then it strides on in place until told to stand.
    void walkTo(Point destination, double seconds, std::function<void()> onArrival = {},
                double frameSeconds = USUAL_STEP_SECONDS, bool idlesOnArrival = true);
    bool isWalking() const;
    /// Stops where it is, and idles.
    void stand();
    /// Stands up where it lay, alive and at full life.
    void revive();
    /// Where a lying figure's life bar stands while it waits to revive, and where it stands once beaten in a war
    /// field's fight; the name goes above it.
    static constexpr double FALLEN_BAR = 35, DEFEATED_BAR = 50;

    /// The lying pose's frame time on the war maps.
    static constexpr double LYING_FRAME_SECONDS = 0.3;
    /// Stops where it is and lies down, with its name and life bar lowered to `barHeight`.
    void lieFallen(bool forever = true, double barHeight = FALLEN_BAR, double frameSeconds = LYING_FRAME_SECONDS);
    /// From now on the life bar stands `barHeight` over the feet and the name above it, whatever the height of the
    /// poses that follow.
    void holdOverheadAt(double barHeight);
    /// Falls once, with its name and life bar over the height of the pose it ends in.
    void fallOnce();
    /// Stops where it is and plays another pose, such as "_gj".
    void playPose(std::string_view suffix, AnimationOptions options);
    /// Faces right for a move from `sx` to a greater `dx`, and else left. The pet trails behind.
    void turnDirect(double sx, double dx);

    // Looks

    /// Without the camp's icon, which only the first name carries.
    void showName();
    void setTotemColor(Color color);
    void showTitles();
    void showPet();
    void showSuitEffect();
    /// The costume, or the look of the inner-force round.
    void showFashion();
    void setHpPercent(double percent);
    /// Shows or hides the life bar of a map that shows them, with the name above it or in its place.
    void showHpBar(bool shown);
    /// Shows or hides the name over the figure; the titles stay.
    void showNameLabel(bool shown);
    bool isNameShown() const;

    DynamicActionSprite& sprite() const { return *body; }
    LifeBarNode& hpBar() const { return *lifeBar; }
    /// Throws outside the mine battle.
    MineBarNode& mineBar() const { return *miningBar; }

private:
    void buildName(int side);
    void showWalk();
    void showIdle();
    void fitTo(const SpriteFrame& frame);
    void placeOverhead(double height);
    std::string posePrefix() const;

    bool isShowHP;
    std::string lookAlike;
    bool barShown;
    /// Where the name and life bar stand whatever the pose, once it is held.
    std::optional<double> heldOverhead;
    double stepSeconds = USUAL_STEP_SECONDS;
    /// The pose's tag while the body lies, idles or walks; 0 for any other pose.
    int pose = 0;
    Handle<DynamicActionSprite> body, petSP, suitEffect;
    /// Carries the name and the titles.
    Handle<Node> overhead;
    Handle<RoleName> nameLabel;
    Handle<Node> rankNode;
    Handle<LifeBarNode> lifeBar;
    Handle<MineBarNode> miningBar;
};

}  // namespace ink
