#pragma once

#include <compare>
#include <string_view>

namespace ink {

class Cell;

/// A place in the main story. Tables gate content on one, each by one of the comparisons here.
struct QuestPosition {
    int chapter{};
    int task{};
    int step{};

    bool isAfter(const QuestPosition& gate) const { return *this > gate; }
    bool isAtOrAfter(const QuestPosition& gate) const { return *this >= gate; }

    /// The same two for gates at which the step does not count.
    bool isAfterTask(const QuestPosition& gate) const { return taskStart().isAfter(gate.taskStart()); }
    bool isAtOrAfterTask(const QuestPosition& gate) const { return taskStart().isAtOrAfter(gate.taskStart()); }

    QuestPosition taskStart() const { return {chapter, task, 0}; }

    auto operator<=>(const QuestPosition&) const = default;
};

/// How far a role has come: all that the gates of the tables ask about.
struct RoleProgress {
    int level{};
    QuestPosition quest;
};

/// Reads the fields `chapter` and `task`.
void readCell(const Cell& cell, QuestPosition& row);

/// Reads the fields `<prefix>chapterid`, `<prefix>taskid` and `<prefix>stepid`.
QuestPosition readQuestGate(const Cell& row, std::string_view prefix);

}  // namespace ink
