#pragma once

#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class ScrollView;
struct SweepGains;

/// Sweeps passed floors by themselves: a range of floors once each, or one floor again and again, with the attacks,
/// gold and time that it takes, a countdown, the acceleration and what each attack brought.
class TowerHangUpLayer : public Dialog {
public:
    static void show();

    TowerHangUpLayer();

    /// Stops a running hang-up first, asking before.
    void close() override;

private:
    void addRows();
    Button& addDropButton(Point at, std::function<void()> open);
    void showChooseList(Point at, std::vector<std::pair<std::string, int>> entries,
                        const std::function<void(int)>& choose);
    void closeChooseList();
    /// The times box and its Max button, shown in repeat mode only.
    void showTimes();
    void applyMode(SweepKind kind);
    void editTimes();
    int typedTimes() const;
    void redraw();
    void setCostGold();
    void hangUpStart();
    void startSweep(const Packet_C2S_TowerHangUpStart& order, int attacks, double gold);
    void chooseCostCD();
    void HangUpAccumulateReward(const SweepGains& gains);

    SweepKind floorTypeIndex = SweepKind::FloorRange;
    FloorNumber floorStartIndex{}, floorEndIndex{};
    Handle<Label> modeField, startField, endField, timesBox, attackText, goldAmount;
    Handle<CountdownLabel> timeText;
    Handle<Button> endButton, timesButton, maxButton, accelerateButton, startButton;
    Handle<Node> goldIcon, chooseList;
    Handle<ScrollView> harvest;
    std::vector<TextRun> harvestLines;
};

}  // namespace ink
