#pragma once

#include <string>

#include "game/screens/battlefield/WarField.h"

namespace ink {

/// The two wars that are fought on the battlefield against the server's guards.
enum class FieldWar { Treasure, Wrest };

struct WrestWarLayer {
    /// Joins the field of the wrest war, unless it has not opened.
    static void loadWrestWar();
};

struct TreasureWarLayer {
    /// Joins the field of the treasure war, unless it has not opened.
    static void loadTreasureWar();
};

/// The battlefield of the treasure war or the wrest war: the gang's members who entered walk on a field two screens
/// wide, the server walks its guards over it and reports each fight, and the frame shows the phase, the player's
/// revivals and cooldowns and the damage ranking.
class BattlefieldLayer : public WarField {
public:
    /// Asks to join the war's field, unless the war is not open yet.
    static void load(FieldWar war);
    /// Builds the field from the joined snapshot and puts it in place of the running scene.
    static void show(FieldWar war, const SingleFieldSnapshot& joined);

    BattlefieldLayer(FieldWar war, const SingleFieldSnapshot& joined);

    const FieldWar war;

    void close() override;

private:
    // Building, the clock and the frame (BattlefieldLayer.cpp)
    const BattlefieldAreas* areas() const;
    const BattlefieldNpc* npcRow(int npcId) const override;
    std::string background() const;
    void addHero(const PlayerInfo& player);
    void updateCDSate();
    const Countdown* phaseClock() const override;
    int warState() const;

    // The notices (BattlefieldEvents.cpp)
    void joinNtf(const PlayerInfo& player);
    void exitNtf(std::int64_t roleId);
    void started();
    void ended(bool won);
    template <typename Messages>
    void listenTo();
};

}  // namespace ink
