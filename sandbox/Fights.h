#pragma once

#include <optional>

#include "game/protocol/BattleReport.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// Another player in a fight.
struct Rival {
    std::string name;
    /// The role type; 0 for any.
    int heroId{};
    /// 0 for the level of the role.
    int level{};
    /// Its inner force, which colours its name; by default a third of its level.
    std::optional<int> innerForceLevel{};
    /// The round of its inner force, which its badge and its figure show.
    int innerForceRound{};
};

/// What a feature says about a fight. The steps are scripted from this and from the role's formation:
///
///     reply.report_id = recordFight(session.role(), {.opponents = {200001, 200002}, .money = 300, .exp = 50});
struct Fight {
    bool won = true;
    /// Up to nine rows of the NPC or the hero table. Without any, and without a rival, a few robbers stand in.
    std::vector<int> opponents;
    /// Leads the opponents.
    std::optional<Rival> rival;
    /// Fights in the role's place, for the replay of someone else's fight.
    std::optional<Rival> attacker;
    /// The rival attacks and the role's formation defends; `won` is the role's.
    bool defending = false;

    // What the win popup shows; `exp` goes to each hero of the formation. A fight that pays is recorded through
    // `recordWinnings` (sandbox/Rewards.h), which fills these from the reward that it books.
    int money{}, exp{};
    std::vector<WonItem> items;

    int background = 1230001;
    /// About how long it lasts.
    int rounds = 2;
    ReportVersion version = REPORT_WITH_FEELING;
};

/// The role and its mates meet the defenders one after the other.
struct TeamFightPlan {
    bool won = true;
    /// Leads the team in the role's place, for the replay of someone else's fight.
    std::optional<Rival> leader;
    std::vector<Rival> mates;
    /// Rows of the NPC table.
    std::vector<int> defenders;
    int background = 1230001;
};

/// Each keeps the report for the report service, and gives its id.
ReportID recordFight(Role& role, const Fight& fight);
ReportID recordTeamFight(Role& role, const TeamFightPlan& plan);
ReportID recordReport(Sandbox& sandbox, const BattleReport& report);

SingleReport scriptFight(Role& role, const Fight& fight);

/// Gives the reward an id, and lets the role open its boxes. Send it in a `Packet_S2C_PassGateRewardNtf`.
PassGateReward offerBoxes(Role& role, PassGateReward reward);

}  // namespace ink::sandbox
