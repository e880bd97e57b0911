#pragma once

#include <array>

#include "game/protocol/protocol_s2c_alliance.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

class Sandbox;
class Session;

/// The material in the stores of the three alliances and of the border land's tribute pile.
struct AllianceWorld {
    explicit AllianceWorld(Sandbox&) {}

    std::array<int, 4> stores{8200, 6400, 7100, 60000};
    /// Of the stores robbed empty, which wait for their refill.
    std::array<bool, 4> refilling{};

    /// Of map 1 to 4.
    int& store(int map) { return stores.at(map - 1); }
};

/// What a role has done of the alliances' daily round.
struct AllianceRound {
    explicit AllianceRound(Role& role) {
        if (!role.isVeteran()) return;
        material = 100;
        enemies = 3;
        points = 640;
        exits = 1;
    }

    int material{}, enemies{};
    bool materialTaken = false, enemiesTaken = false;
    int points{};
    bool commissionTaken = false;
    int exits{};
};

/// The seal event of the three alliances, on the sandbox's clock.
struct SealEvent {
    explicit SealEvent(Sandbox&) {}

    bool running = false;
    /// Whether the veteran's login has put its start on the clock.
    bool scheduled = false;
    /// On the sandbox's clock.
    std::int64_t endsAt{};
};

/// Starts the seal event for everyone connected: it ends by itself after its configured length.
void startSealEvent(Sandbox& sandbox);

/// Who leads from the statue, and who was the most deadly: of the last seal event until the day's has ended, then of
/// the day's, whose winner its end names.
AlliSealLeader sealLeader(Session& session);

}  // namespace ink::sandbox
