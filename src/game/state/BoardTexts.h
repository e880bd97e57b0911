#pragma once

#include <string>

namespace ink {

struct CityTask;
struct SubTaskEntry;

// How the task panel and the city board word the tasks. What the tables lack is left out.

std::string sideTaskLine(const SubTaskEntry& task);
std::string dailyTaskLine();
/// The running city task, or else the way to the officer who hands them out and takes them in. The task is named by
/// the first slot that is taken or done.
std::string cityTaskLine();
std::string allianceSummaryLines();
std::string allianceMaterialLine();
std::string allianceEnemyLine();

std::string cityTaskInstruction(const CityTask& task);
std::string cityTaskRewardLine(const CityTask& task);

}  // namespace ink
