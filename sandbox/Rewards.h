#pragma once

#include <vector>

#include "game/protocol/RewardEntries.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/ResourceReward.h"
#include "sandbox/Fights.h"
#include "sandbox/Session.h"

namespace ink::sandbox {

/// Adds experience to each hero of the formation, by the client's rules, and gives the gains for the reply.
std::vector<HeroExpGain> grantExp(Role& role, int exp);
/// Adds experience to the lead hero alone, as the client books the rewards that name no heroes.
void grantLeadExp(Role& role, int exp);

/// Books the currencies, the stamina and the experience, and sends the items. The feature's own reply tells the client
/// of the rest.
std::vector<HeroExpGain> grantReward(Session& session, const ResourceReward& reward);

/// The same where the feature's reply carries no amounts: a notice of the new totals tells the client, and of the gang
/// contribution, which goes to the role's gang.
void grantAndReport(Session& session, const ResourceReward& reward);

/// What a notice of the totals tells besides them: gains that the client adds to what it holds.
struct ReportedGains {
    /// The lead hero's experience.
    int exp = 0;
    /// Added to the role's gang.
    int gangContris = 0;
    std::vector<CrystalGain> crystals;
};

/// That notice: the role's totals, and the experience that its lead hero has just gained.
void reportTotals(Session& session, int exp = 0);
void reportTotals(Session& session, const ReportedGains& gains);
/// Adds contribution to the role's gang; gives what was added, none when the role has no gang.
int contributeToGang(Session& session, int contribution);
/// The same after a fight whose result tells what it won: the purse is set without the gain tip that the totals would
/// raise as the fight starts, before it is seen.
void reportTotalsAfterFight(Session& session, int exp = 0);

/// Records a fight whose win popup shows the money, the experience and the items of the reward, and books the reward
/// when the fight is won, so that what the popup tells is what the role gets. A lost fight shows and pays nothing.
ReportID recordWinnings(Session& session, Fight fight, const ResourceReward& reward);

}  // namespace ink::sandbox
