#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/BattlefieldRecords.h"
#include "game/screens/map/WalkableMap.h"
#include "game/tables/Battlefield.h"
#include "game/toolkit/WarMapFrame.h"

namespace ink {

class SecondReading;
class WalkingNpcFigure;
class WarMapFrame;

/// The server counts 2560 by 768 on a war field, whose ground lies over two screens across and one down.
inline constexpr Size FIELD_UNITS{2560, 768};
inline constexpr MapGeometry WAR_FIELD = MapGeometry::screensAcross(MOBILE_RATE_X, FIELD_UNITS);

/// A war map's frame with the usual ways out: the hero window, and strengthening and inner force where they are open.
WarMapFrameSetup warMapFrameSetup(std::function<void()> onClose);

/// Plays a player's reported fight against a soldier: the two face each other and strike, then the soldier stands or
/// falls, and the player stands with the life left or lies at `fallsAt`. The player takes no walk meanwhile.
void playNpcFight(MapAvatar& avatar, WalkingNpcFigure& npc, const NpcFightNotice& fight, Point fallsAt);

/// The player's own standing on the field: revivals left and the two clocks.
struct FieldFighter {
    int leave_times{};
    /// As received: not 0 while the player is down, until the revival notice.
    int fh_cd{};
    Countdown recovery, fightCooldown;
};

/// The fighter's recovery on the frame, with `secondsLeft` of it.
void showFighterRecovery(WarMapFrame& frame, const FieldFighter& fighter, int secondsLeft);
/// The revivals left, or that none is left, which also ends the fighter's recovery.
void showFighterRevivals(WarMapFrame& frame, FieldFighter& fighter);

/// A tip of a fight's outcome, above the field's figures.
void showOutcomeTip(const std::string& text);

/// What the fields of the three gang wars share: a field two screens wide on which players walk within the bounds of
/// the phase, the server's soldiers who march and fight, the frame with the player's revivals and clocks, and the
/// damage ranking that each reported fight moves.
class WarField : public WalkableMap {
public:
    ~WarField() override;

    // What the journeys and tests read.
    const WarMapFrame& frame() const { return *hud; }
    const std::vector<RankInfo>& ranking() const { return ranks; }
    /// Everyone met on this field, in order of arrival, with the latest record of each.
    const std::vector<PlayerInfo>& players() const { return known; }
    const std::optional<FieldFighter>& fighter() const { return own; }
    const MapArea& walkBounds() const { return bounds; }
    WalkingNpcFigure* findNpc(int npcId) const;

    /// Sends the exit, then goes back to the main city.
    virtual void close() = 0;

protected:
    WarField(std::vector<RankInfo> ranking, std::vector<PlayerInfo> players);
    void onEnter() override;

    /// The frame over the field, with the side panel's font and switch size of the war.
    void buildFrame(double sideFontSize, double switchScale = WarMapFrameSetup{}.switchScale);
    /// The soldier's row of the war's rules; nothing for one they lack.
    virtual const BattlefieldNpc* npcRow(int npcId) const = 0;
    /// The war's countdown of its phase; nothing once it has ended.
    virtual const Countdown* phaseClock() const = 0;

    /// The player's figure as the field shows it: down while reviving, for good without revivals. The own one gives
    /// the fighter's standing and is followed by the camera.
    MapAvatar& addFighter(AvatarInfo role, const PlayerInfo& player, AvatarOptions options = {});
    void addNpc(const NpcInfo& npc);
    /// Keeps the latest record of a player.
    void remember(const PlayerInfo& player);
    void updateFhTimeLabel();
    /// The phase's clock and the fighter's recovery, which count down by themselves from now on, in the step of the
    /// map's start; the frame's last thing to build.
    void startClocks();
    /// The same clocks at once, with the fight cooldown.
    void showClocks();
    virtual void showHealth(bool shown);
    virtual void showNames(bool shown);

    Point walkTarget(Point aim) const override;
    bool mayWalk() override;
    bool mayStepDrag() override { return true; }
    bool holdsOwnFigure() const override;

    // What the notices do.
    void recoverNtf(const std::vector<std::int64_t>& roleIds);
    void npcMoveNtf(const std::vector<NpcInfo>& moves);
    /// A player's fight against a soldier; nothing when either is off the field.
    void fightNtf(const NpcFightNotice& fight);
    /// The player's life and clocks after a fight: down, with the revival's clock, at no life left.
    void bookHit(MapAvatar& figure, int life, int fightCooldown, int recoverCooldown);
    void showLeadWon();
    /// Costs a revival and says so.
    void showLeadLost();
    /// The map's one blow, at the field's pace; it locks the figure meanwhile unless `locks` is false.
    void strike(MapAvatar& figure, std::function<void(MapAvatar&)> then, bool locks = true);
    /// Lies down at a point in map units.
    void fallAt(MapAvatar& figure, Point where);
    /// Moves the ranking with a player's new damage and place; nothing for a player never met.
    void rankPlayer(std::int64_t roleId, int hurt, int rank);
    /// The ranking on the board.
    virtual void updateRank();

    Handle<WarMapFrame> hud;
    Handle<Node> npcLayer;
    std::map<int, Handle<WalkingNpcFigure>> npcs;
    std::vector<RankInfo> ranks;
    std::vector<PlayerInfo> known;
    std::optional<FieldFighter> own;
    std::unique_ptr<SecondReading> recoveryClock;
    MapArea bounds;
    /// Whether a fight against a soldier locks the player's figure for its blow.
    bool soldierFightsLock = true;
    /// Whether a soldier's stride or run goes on in place once his march ends, until his next order.
    bool soldiersStepOnAtArrival = false;
};

}  // namespace ink
