#pragma once

#include "game/formulas/Attributes.h"
#include "game/tables/xml_gang.h"

namespace ink {

struct AllianceTaskConfig;

struct GangLevelProgress {
    int level{};
    /// The contribution gathered within the level, at most `span`.
    int gathered{};
    int span{};
};

GangLevelProgress gangLevelOf(int totalContribution);

/// The gang level alone.
inline int calulateGangLevel(int iContris) {
    return gangLevelOf(iContris).level;
}

/// The contribution that leaving a skill level costs; nothing past the end of the list.
std::optional<int> gangSkillPrice(int skillLevel);

/// 0 for a skill or level that the table lacks.
double gangSkillEffect(int skillId, int skillLevel);

/// The effect as the gang screens show it: "+40", or "2%" for the one skill that is a share.
std::string gangSkillEffectText(int skillId, int skillLevel);

/// What the gang's technology, given as levels by skill id, adds to every hero.
AttrMap gangSkillGains(const std::map<int, int>& skillLevels);

/// The skill that a gang gains by winning a treasure of the treasure war.
constexpr int gangSkillOfTreasure(int treasureId) {
    return treasureId + 4;
}

/// The position in `kDefSkillsID` one step (1 or -1) further; it wraps at both ends.
int steppedFoundingSkill(int position, int step);

/// The money that `times` donations cost after `curTimes` that the server has counted: 2000 each for the first ten,
/// then 2000 more for each further one (the 11th 4000, the 12th 6000).
double calcGangContriCostByMoney(int curTimes, int times);

/// The gold that quitting an alliance costs after `exitTimes` earlier quits.
double calcAlliExitCost(int exitTimes, double base_price, double inc_price);

int calcMaxGangMembers(int gang_level);

/// The members that a post may hold at a gang level; -1 for the common members, who have no cap.
int calcMaxGangPositionMembers(int gang_level, int position);

double calcGangCovertContris(int contris);

/// The score that one contribution to a gang boss adds: type 1 is money, 2 gold, any other nothing.
int calcCallBossScore(int type, int role_level);

double calcAlliCommissionRatio(int curItemCount, int initItemCount, int memberCount, int totalMemberCount);

double calcAlliPlayerRatio(double playerScore);

constexpr int calcMinDismissGangDegree() {
    return 5;
}

/// The task's text. A negative progress stands for a delivered task.
std::string allianceTaskText(const AllianceTaskConfig& task, int progress);

}  // namespace ink
