#pragma once

#include <array>

#include "game/toolkit/Window.h"

namespace ink {

struct CityTask;

/// The task board of the gang's city: three tasks on offer, of which the player works on one.
class CityTaskLayer : public Dialog {
public:
    /// Opens it, unless it is open.
    static void show();

    CityTaskLayer();

    /// Redraws the day's count and the slots from the record.
    void refreshTask();
    /// Marks a slot, counted from 1, and describes its task.
    void select(int slot);

private:
    static constexpr int SLOTS = 3;

    void addHeading();
    Label& addDetailLine(std::string_view key, double y);
    void addSlot(int slot);
    void addActions(int slot, const CityTask& task, Node& picture);

    void accept(int slot, std::int8_t index);
    void handIn(int slot, std::int8_t index);
    void giveUp(int slot, std::int8_t index);
    void quickFinish(std::int8_t index);
    void redraw();
    void buyHandIn();
    /// The day's hand-ins left, bought ones too, by the VIP level's limit as it stood when the board was built.
    std::int64_t tasksLeft() const;

    /// The VIP level's limit of hand-ins a day, read once: the board's heading, count and buttons agree on it.
    const int maxCount;
    int currentTaskIndex = 1;
    Handle<Node> slotRow, dayOverLabel;
    std::array<Handle<Button>, SLOTS> slotButtons;
    Handle<Label> leftLabel, instruction, reward;
};

}  // namespace ink
