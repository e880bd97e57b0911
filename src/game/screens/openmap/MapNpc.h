#pragma once

#include <optional>

#include "game/formulas/Formatting.h"
#include "game/toolkit/DynamicAction.h"
#include "platform/engine/Button.h"

namespace ink {

class LifeBarNode;
struct MonsterFigure;
struct OpenMapBoss;

/// What the tables say of a monster group or a boss.
struct MapNpcInfo {
    /// The group's or the boss's id, by which the server knows it.
    int index{};
    /// The row of the NPC table that a group is made of, or the boss's id.
    int id{};
    std::string name, modelID;
    bool isBoss{};
    double fullhp = 1;
    /// How many kills it counts for.
    int count{};
    /// The effect under a boss's feet.
    int ring{};

    static MapNpcInfo of(const MonsterFigure& group);
    static MapNpcInfo of(const OpenMapBoss& boss);
};

/// The figure of a monster group or a boss on an open map, hidden while it is dead. Its position is that of its feet.
class MapNpc : public Button {
public:
    explicit MapNpc(MapNpcInfo record);

    const MapNpcInfo info;
    Countdown respawn;
    /// How many more of a boss's rewards the player may take, once the server has told.
    std::optional<int> can_receive_boss_reward_count;
    /// A group that was alive when the player came revives where it stood.
    bool keepsItsPlace = false;

    bool isShow() const { return isVisible(); }
    void appear(Point place, double life);
    void setLife(double hp);
    /// Shows the life bar or not, as `g_isShowHealthBar` says, with the name above it.
    void arrangeOverhead();

    void turnDirect(double sx, double dx);
    /// It stays where it is during a fight.
    void walkTo(Point destination, double seconds);
    /// Strikes at its opponent. Then it stands again or, if it `isBeaten`, dies, goes and calls `onDeath`.
    void fight(Point opponent, bool isBeaten, std::function<void()> onDeath);

private:
    void play(std::string_view pose, AnimationOptions options);
    void stand();
    void die(std::function<void()> onDeath);
    void fitTo(const SpriteFrame& frame);

    /// Carries all the parts, from the feet.
    Handle<Node> figure;
    Handle<DynamicActionSprite> sprite;
    Handle<Label> nameLabel;
    Handle<LifeBarNode> hpBar;
    int fightsPlaying = 0;
    /// Counts its appearances, so that a death that still plays does not hide the revived figure.
    int lifeNumber = 0;
};

}  // namespace ink
