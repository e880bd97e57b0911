#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_citywar.h"
#include "game/screens/battlefield/BattlefieldLayer.h"

namespace ink {

class FortFigure;
struct WarCityConfig;

/// The city war's field: the attacking gang against the city's holder or its army, each side starting in its own
/// camp, with a fort on either side when two gangs fight. The player walks within the bounds of the side and phase.
class CityWarLayer : public WalkableMap {
public:
    /// Asks to join the war for that city.
    static void loadCityWar(int cityId);
    static void show(const CityWarSnapshot& joined);

    CityWarLayer(int cityId, const CityWarSnapshot& joined);

    const int cityId;

    /// Sends the exit, then goes back to the main city.
    void close();

    // What the journeys and tests read.
    const WarMapFrame& frame() const { return *hud; }
    const MapArea& walkBounds() const { return bounds; }
    const FortFigure* attackFort() const { return atkFort.get(); }
    const FortFigure* defenceFort() const { return defFort.get(); }
    WalkingNpcFigure* findNpc(int npcId) const;

private:
    enum class Side { Neither, Attack, Defence };

    const WarCityConfig* city() const;
    void addHero(const PlayerInfo& player, int gangId, const std::string& flag);
    void addNpc(const NpcInfo& npc);
    void addForts(const CityWarSnapshot& joined);
    void updateCDSate();
    void updateCD();
    void updateFhTimeLabel();
    void updateRank();
    void showHealth(bool shown);
    void showNames(bool shown);

    Point walkTarget(Point aim) const override;
    bool mayWalk() override;

    Handle<WarMapFrame> hud;
    Handle<Node> npcLayer;
    Handle<FortFigure> atkFort, defFort;
    std::map<int, Handle<WalkingNpcFigure>> npcs;
    /// Everyone met on this field, in order of arrival.
    std::vector<PlayerInfo> known;
    std::vector<RankInfo> ranks;
    std::optional<FieldFighter> own;
    Side side = Side::Neither;
    MapArea bounds;
    bool showsNames = true;
};

}  // namespace ink
