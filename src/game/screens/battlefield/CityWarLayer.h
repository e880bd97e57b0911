#pragma once

#include "game/protocol/protocol_s2c_citywar.h"
#include "game/screens/battlefield/WarField.h"

namespace ink {

class FortFigure;
struct WarCityConfig;

/// The city war's field: the attacking gang against the city's holder or its army, each side starting in its own
/// camp, with a fort on either side when two gangs fight. The player walks within the bounds of the side and phase,
/// and attacks a player of the other side or the other side's fort by tapping it.
class CityWarLayer : public WarField {
public:
    /// Asks to join the war for that city.
    static void loadCityWar(int cityId);
    static void show(const CityWarSnapshot& joined);

    CityWarLayer(int cityId, const CityWarSnapshot& joined);

    const int cityId;

    void close() override;

    // What the journeys and tests read.
    const FortFigure* attackFort() const { return atkFort.get(); }
    const FortFigure* defenceFort() const { return defFort.get(); }

private:
    enum class Side { Neither, Attack, Defence };

    // Building, the clock and the frame (CityWarLayer.cpp)
    const WarCityConfig* city() const;
    const Countdown* phaseClock() const override;
    const BattlefieldNpc* npcRow(int npcId) const override;
    void addHero(const PlayerInfo& player, int gangId, const std::string& flag);
    void addForts(const CityWarSnapshot& joined);
    void updateCDSate();
    void updateRank() override;
    void showHealth(bool shown) override;
    void showNames(bool shown) override;

    // Attacks (CityWarAttacks.cpp)
    void killHero(std::int64_t roleId);
    void killHeroCallback(std::int64_t roleId);
    void attackFort(bool attackersFort);
    void killBossCallback();
    /// Turns to a target within reach and tells so; walks up to one beyond it, whose strike then waits for the walk.
    bool withinReach(Point target);
    /// The end of the player's walk up to a target: the duel waiting, else the fort's strike.
    void strikeOnArrival();
    void onGroundTouched() override;
    bool fightCoolingDown() const;

    // The notices (CityWarEvents.cpp)
    void listenToNotices();
    void cityWarJoinNtf(const PlayerInfo& joined, int gangId);
    void cityWarExitNtf(std::int64_t roleId);
    void citywarPVPNtf(const Packet_S2C_CityWarPVPNtf& notice);
    void citywarPKFortNtf(const Packet_S2C_CityWarPKFortNtf& notice);
    void citywarEnd(const Packet_S2C_CityWarEndNtf& notice);

    Handle<FortFigure> atkFort, defFort;
    /// The gangs and flags of the two sides, and the forts' strength, as joined and then struck.
    int atkGangId{}, defGangId{};
    std::string atkGangFlag, defGangFlag;
    int atkFortHp{}, defFortHp{};
    Side side = Side::Neither;
    /// The strikes that wait for the player's walk: a duel with a player, and one at the other side's fort. Any touch
    /// of the ground calls both off.
    std::optional<std::int64_t> pendingDuel;
    bool pendingFortStrike = false;
};

}  // namespace ink
