#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/screens/map/WalkableMap.h"
#include "game/toolkit/Clocks.h"

namespace ink {

class CountdownLabel;

class InkColorLabel;
class Label;
class ScrollView;

/// The map is one and a half screens wide and one high; the server counts 1920 by 768 on it.
inline constexpr MapGeometry ESCAPE_MAP = MapGeometry::screensAcross(1.5, {1920, 768});

/// The escape kill's map: every player who joined walks it in the same black figure with a life bar and no name, and
/// once the fight has begun any may attack any other. Names show only in the fight log, tips and chat lines.
class EscapeKillLayer : public WalkableMap {
public:
    /// Asks to join while joining is open, or tells the player why not.
    static void loadEscape();
    /// Builds the map from the join and puts it in place of the running scene.
    static void show(const Packet_S2C_EscapeKillJoinResult& joined);

    explicit EscapeKillLayer(const Packet_S2C_EscapeKillJoinResult& joined);

    /// How the map shows one player of the field: the clocks that it counts down itself, and the life bar's climb.
    /// The lead's rows count his own clocks down themselves.
    struct Killer {
        double hpPercent{};
        /// Seconds that the player stays down after a lost fight.
        int recover_cd{};
        /// Seconds until the life bar shows full again.
        int reset_life_cd{};
    };

    /// The close button: asks first while the event is on.
    void exitEscape();
    /// Leaves the map for the city.
    void close();

    // What the journeys and tests read.
    const std::map<std::int64_t, Killer>& killerList() const { return killers; }
    const Label& playerCount() const { return *killerTipLabel; }
    /// The phase's caption and its time left.
    const Label& phaseClock() const;
    const Label& fightCooldown() const;
    /// The texts of the fight log, top to bottom.
    std::vector<std::string> logTexts() const;

private:
    // The map, its clocks and walking (EscapeKillLayer.cpp)
    void buildPanels();
    void addKiller(const EscapeKillPlayerInfo& player);
    void refreshKillerNumber();
    void updateCDState();
    void updateCD(int seconds);
    void tickKiller(std::int64_t roleId, Killer& killer, int seconds);
    /// The lead's clocks as the map books them, shown from the map's next second on.
    void showLeadClocks(const Killer& lead, std::optional<int> attackCooldown = std::nullopt);
    void joinEscapeResultNTF(const EscapeKillPlayerInfo& player);
    void escapeLeaveNTF(std::int64_t roleId);
    void escapeStartNTF();
    Point walkTarget(Point aim) const override;
    bool mayWalk() override;
    void mapRoleMove(const MapFigure& walk) override;
    void mapRoleMoveStop(const MapFigure& stop) override;
    /// The field's own departures take its players off the map; the map's departures are the city's.
    void freeLoginOutPlayer(std::int64_t) override {}
    Killer* findKiller(std::int64_t roleId);
    bool isLead(std::int64_t roleId) const;

    // Fights and their reports (EscapeKillFights.cpp)
    void kill(std::int64_t roleId);
    void escapeFightNTF(const Packet_S2C_EscapeKillFightNtf& notice);
    void playFight(MapAvatar* winner, MapAvatar* loser, bool loserDied);
    void tellLead(const Packet_S2C_EscapeKillFightNtf& notice);
    void escapeFirstBloodNTF(const Packet_S2C_EscapeKillFirstBloodNtf& notice);
    void escapeKillCountNTF(const Packet_S2C_EscapeKillCountNtf& notice);
    void escapeRewardNTF(const Packet_S2C_EscapeKillRewardNtf& notice);
    void addPKInfo1(const std::string& text, ReportID report);
    void addPKInfo2(const std::string& name, int innerForceLevel);
    void addLogRow(std::unique_ptr<Node> row);
    void resetBatListSW();

    std::map<std::int64_t, Killer> killers;
    Handle<InkColorLabel> timeTipLabel;
    std::unique_ptr<CountdownRun> timeClock;
    /// The players' clocks of each second, from the map's start to its leaving.
    Timer secondTick;
    Handle<Label> killerTipLabel;
    Handle<Label> fightTitle, restoreTitle, recoverTitle;
    Handle<CountdownLabel> fightCD, restoreCD, recoverCD;
    Handle<ScrollView> batList;
    /// The top of the log's next row, from the top of its content.
    double offset_y = 0;
    bool rewardShown = false;
};

}  // namespace ink
