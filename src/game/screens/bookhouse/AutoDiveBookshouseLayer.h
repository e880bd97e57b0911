#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/formulas/bookHouse.h"
#include "game/protocol/BookHouseRecords.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class CountdownLabel;
class DynamicSprite;
class ScrollView;
class TickBox;
class WheelPicker;

/// The hang-up panel: a VIP runs a cleared house many times while the server draws the lot set here after each run.
/// It lists the runs, sums what their lots cost and what they brought, estimates the time left, and collects the
/// hang-up when it is over. It opens from the lobby, or in the city from a hang-up that the server reports after login.
class AutoDiveBookshouseLayer : public Dialog {
public:
    static constexpr Size SIZE{450, 300};

    /// From the lobby, for the house chosen there.
    static void create(int houseId);
    /// Rebuilt over a main scene from a hang-up that the server has reported.
    static void hangupQueryNtf(Scene& scene, const BHHangupQueryResult& hangUp);

    AutoDiveBookshouseLayer();

    void close() override;

    bool isInStartMode() const { return startMode; }
    bool hasTimers() const;
    CountField& runCount() const { return *diveTimes; }
    Button& startButton() const { return *start; }
    Button& maxButton() const { return *maxer; }
    Button& moreButton() const { return *more; }
    /// The panel's working settings, which its lot dialog edits too; taken afresh from those last reported as it opens.
    HangupWheels& hangupSet() { return l_kHangupSet; }
    WheelPicker& typeWheel() const { return *drawlotType; }
    WheelPicker& valueWheel() const { return *drawlotValue; }
    const Label& titleLabel() const { return *title; }
    const Label& keysLabel() const { return *keys; }
    const Label& costMoneyLabel() const { return *costMoney; }
    const Label& costGoldLabel() const { return *costGold; }
    const Label& restTimeLabel() const;
    /// The texts of the income entries that are shown, in order.
    std::vector<std::string> incomeTexts() const;
    /// The number of run rows in the list.
    int rowCount() const { return static_cast<int>(rows.size()); }
    /// The texts of a run's row, top line first, and where the row stands in the list; none for a run not listed.
    std::vector<std::string> rowTexts(int run) const;
    std::optional<Point> rowPlace(int run) const;
    /// The height of what the list scrolls over.
    double listHeight() const;

    /// The lot dialog shows the run count again when it closes.
    void showRunCount(bool shown);

private:
    // The panel and its modes (AutoDiveBookshouseLayer.cpp)
    void initLeft();
    void initRight();
    void buildWheels(bool turnable);
    void boxCallback(bool on);
    void maxCallback();
    void startCallback();
    void updateStartAndStop(bool toStartMode);
    void startTimers(Countdown hangup);
    void stopTimers();
    void updateHangup();
    void refreshKeys();

    // Runs, replies and the login rebuild (AutoDiveBookshouseLayerRuns.cpp)
    void showAnswer(int what, bool ok);
    void showHangupReward(const BHHangupInfo& run, bool isEnd);
    void addCost(const BHHangupInfo& run);
    void createHangupResult(const BHHangupInfo& run);
    void updateAllIncome();
    void sendClaim(bool withIndicator);
    void rebuild(const BHHangupQueryResult& hangUp);

    HangupWheels l_kHangupSet;
    std::map<int, int> m_kAllIncome;
    int m_iCostMoney = 0, m_iCostGold = 0;
    int m_iHangupFlag = 1;
    bool m_bClose = false;
    bool startMode = true;
    /// The starts that this panel has sent and that are not answered yet. A start sent by a panel closed since is not
    /// this one's to show.
    int startsAwaited = 0;

    std::map<int, Handle<Node>> rows;
    std::vector<Handle<Label>> incomes;
    Handle<Label> title, keys, costMoney, costGold;
    Handle<CountdownLabel> restTime;
    Handle<CountField> diveTimes;
    Handle<Button> start, maxer, more;
    Handle<TickBox> box;
    Handle<DynamicSprite> lotState;
    Handle<Node> wheels;
    Handle<WheelPicker> drawlotType, drawlotValue;
    Handle<ScrollView> list;
    Timer titleTimer;
};

}  // namespace ink
