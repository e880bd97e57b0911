#pragma once

#include <memory>

#include "game/protocol/BattleReport.h"
#include "game/state/ReportRequest.h"

namespace ink {

/// A team's report with those of its fights, in the order of its list. There is at least one.
struct TeamFight {
    TeamReport report;
    std::vector<std::shared_ptr<const SingleReport>> fights;
};

// Each fetch runs behind the loading box and belongs to it, so a later one drops the answers to an earlier one.
// When a report does not come, or is not of the kind asked for, the player gets an alert and nothing is called.

void fetchSingleReport(const ReportRequest& request, std::function<void(std::shared_ptr<const SingleReport>)> onReady);
void fetchTeamReport(ReportID id, std::function<void(std::shared_ptr<const TeamFight>)> onReady);

/// The page on which anyone can watch the fight.
std::string reportShareLink(const ReportRequest& request);

}  // namespace ink
