#pragma once

#include "game/screens/instances/InstanceWidgets.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class HangUpRunList;
enum class SceneHangUpStart : std::int8_t;
enum class SceneResult : std::int8_t;
struct SceneHangupReward;

/// Has the server sweep a passed sect again and again for keys, and shows what the sweeps bring.
class SectsHangUpLayer : public BaseDialog {
public:
    static void show(int sectId, int difficulty);
    /// Opens running for the hang-up that went on while the player was away, once.
    static void offineLineHangup();

    SectsHangUpLayer(int sectId, int difficulty);

    /// Asks first while the hang-up is under way.
    void close() override;

    bool isRunning() const { return isHangUping; }

private:
    void followReplies();
    void hangUpResult(SceneHangUpStart result, bool keepsList);
    void hangUpAccResult(SceneResult result);
    void hangUpDataNtf(const std::vector<SceneHangupReward>& sweeps);
    void resumeOffline();

    // Building it
    void addOrderForm();
    void addHarvest();
    void addHelp();

    // Choosing the sect, the difficulty and the number of sweeps
    void chooseInstance();
    void chooseHard();
    void openChooser(const HangUpCount::Choices& choices);
    void selectSect(int sectId);
    void selectHard(int difficulty);
    void initData();
    void setTimes(int sweeps);
    void setMaxTimes();
    int affordableSweeps() const;

    // Running
    void hangUp();
    void refreshDate();
    void killAllCDTimes();
    void setRunning(bool running);
    void backToIdle();
    void refuseForKeys();
    void setTotalTime(int seconds);

    bool isHangUping = false;
    int totalTime = 0;
    int money = 0, itemCount = 0;
    HangUpTicker ticker;

    Handle<Label> status, sectName, hardName, keyCost, expectedTime, moneyLabel, itemLabel;
    HangUpCount order;
    Handle<Button> sectButton, hardButton, startButton, accelerateButton;
    Handle<HangUpRunList> runList;
    /// Which of the two choosers is open.
    int openChooserKind = 0;
};

}  // namespace ink
