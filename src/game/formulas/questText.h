#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// What the tracker says of a task: "defeat" and "the bandit".
struct TaskGoal {
    std::string wording, name;

    bool operator==(const TaskGoal&) const = default;
};

/// A talk line with "[name]" filled in by the role's name, which joins the words around it as any value does.
std::string withRoleName(std::string_view line, std::string_view roleName);
/// The line of an NPC's talk box. Chinese sets the name off with a blank on each side, as its words run together;
/// Vietnamese, whose words stand apart already, joins it as `withRoleName` does.
std::string talkLineWithRoleName(std::string_view line, std::string_view roleName);

/// The last two pieces of a text such as "go to [a place], defeat [a name]", which is cut at up to four brackets.
/// Nothing unless that gives two, four or five pieces.
std::optional<TaskGoal> goalOfTrackText(std::string_view trackstr);

}  // namespace ink
