#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_champion.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The championship as the role's server runs it: each match's stage, its 32 entrants and the decided pairings, and
/// the role's own application, uploads and scores. A journey sets `stage` to see another part of the tournament.
///
/// The veteran has applied to his match, which is in its promotion stage: he has won his first pairing and waits for
/// the second. A new role finds the application open.
///
/// While the matches fight, a round is fought every five minutes from the first look at the championship: each tells
/// the watching client how it went and counts down to the next one, and the last one of a stage moves the tournament
/// on to the next stage.
struct Championship {
    explicit Championship(Role& role);

    /// Makes the stage of both matches, deciding the bracket as far as that stage has got. A round planned before it
    /// is not fought.
    void setStage(ChampionStage stage);
    /// Decides a match's pairings up to that round, 1 for the first, 5 for the final.
    void decide(int match, int rounds);

    std::map<int, ChampionStage> stages;
    /// Both matches' entrants by place, 32 to 63, and their decided pairings.
    std::map<int, std::vector<ChampionPlayer>> players;
    std::map<int, std::map<int, int>> winners;
    /// The role's own entry, where it has one.
    int applied{};
    int ownPlace{};
    bool out{};
    /// When the role's upload cooldown ends, on the sandbox's clock; 0 when none runs.
    double uploadReady{};
    int uploads{};
    std::uint32_t championScore{}, promotionScore{};
    /// What the score shop may still sell the role, by item, where it differs from the shop's table.
    std::map<int, int> stock;
    std::vector<ChampionEleminationReport> eliminationFights;
    /// Whether the role's client shows the championship, and so hears how its fights go.
    bool watching{};
    /// When the next round is fought, on the sandbox's clock; 0 while none is planned.
    double nextRound{};
    /// Counts the plans of rounds, so that a replaced one is not fought.
    int plan{};
    /// The rounds of the elimination fought so far.
    int eliminationRounds{};
    std::int64_t roleId{};
    std::string roleName;
    int roleHero{};
};

}  // namespace ink::sandbox
