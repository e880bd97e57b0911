#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/BattlefieldRecords.h"
#include "game/screens/map/WalkableMap.h"
#include "game/tables/Battlefield.h"
#include "game/toolkit/WarMapFrame.h"

namespace ink {

class WalkingNpcFigure;
class WarMapFrame;

/// The figure's record of a player on a war's field.
AvatarInfo fieldAvatar(const PlayerInfo& player);

/// A war map's frame with the usual ways out: the hero window, and strengthening and inner force where they are open.
WarMapFrameSetup warMapFrameSetup(std::function<void()> onClose);

/// Plays a player's reported fight against a soldier: the two face each other and strike, then the soldier stands or
/// falls, and the player stands with the life left or lies at `fallsAt`. The player takes no walk meanwhile.
void playNpcFight(MapAvatar& avatar, WalkingNpcFigure& npc, const NpcFightNotice& fight, Point fallsAt);

/// The two wars that are fought on the battlefield against the server's guards.
enum class FieldWar { Treasure, Wrest };

/// The player's own standing on the field: revivals left and the two clocks.
struct FieldFighter {
    int leave_times{};
    /// As received: not 0 while the player is down, until the revival notice.
    int fh_cd{};
    Countdown recovery, fightCooldown;
};

class WarMapFrame;

/// The fighter's recovery and fight cooldown on the frame, each second.
void showFighterClocks(WarMapFrame& frame, const FieldFighter& fighter);
/// The revivals left, or that none is left, which also ends the fighter's recovery.
void showFighterRevivals(WarMapFrame& frame, FieldFighter& fighter);

/// The battlefield of the treasure war or the wrest war: the gang's members who entered walk on a field two screens
/// wide, the server walks its guards over it and reports each fight, and the frame shows the phase, the player's
/// revivals and cooldowns and the damage ranking.
class BattlefieldLayer : public WalkableMap {
public:
    /// Asks to join the war's field, unless the war is not open yet.
    static void load(FieldWar war);
    /// Builds the field from the joined snapshot and puts it in place of the running scene.
    static void show(FieldWar war, const SingleFieldSnapshot& joined);

    BattlefieldLayer(FieldWar war, const SingleFieldSnapshot& joined);

    const FieldWar war;

    /// Sends the exit, then goes back to the main city.
    void close();

    // What the journeys and tests read.
    const WarMapFrame& frame() const { return *hud; }
    const std::vector<RankInfo>& ranking() const { return ranks; }
    const std::vector<PlayerInfo>& players() const { return members; }
    const std::optional<FieldFighter>& fighter() const { return own; }
    const MapArea& walkBounds() const { return bounds; }
    WalkingNpcFigure* findNpc(int npcId) const;

private:
    // Building, the clock and the frame (BattlefieldLayer.cpp)
    const BattlefieldAreas* areas() const;
    const BattlefieldNpc* npcRow(int npcId) const;
    std::string background() const;
    void addHero(const PlayerInfo& player);
    void addNpc(const NpcInfo& npc);
    void updateCDSate();
    void updateCD();
    void updateFhTimeLabel();
    void updateRank();
    void showHealth(bool shown);
    void showNames(bool shown);
    int warState() const;

    Point walkTarget(Point aim) const override;
    bool mayWalk() override;

    // The notices (BattlefieldEvents.cpp)
    void joinNtf(const PlayerInfo& player);
    void exitNtf(std::int64_t roleId);
    void recoverNtf(const std::vector<std::int64_t>& roleIds);
    void npcMoveNtf(const std::vector<NpcInfo>& moves);
    void fightNtf(const NpcFightNotice& fight);
    void fightNPCResultTip(const NpcFightNotice& fight);
    void started();
    void ended(bool won);
    template <typename Messages>
    void listenTo();

    Handle<WarMapFrame> hud;
    std::map<int, Handle<WalkingNpcFigure>> npcs;
    Handle<Node> npcLayer;
    std::vector<RankInfo> ranks;
    std::vector<PlayerInfo> members;
    std::optional<FieldFighter> own;
    MapArea bounds;
    bool showsNames = true;
};

}  // namespace ink
