#pragma once

#include "game/screens/instances/InstanceWidgets.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class HangUpRunList;
enum class HangUpStart : std::int8_t;
struct HangUpLoginState;
struct HangUpRewardRound;
struct Packet_S2C_HangUpAccResult;
struct Packet_S2C_HangUpNtf;
struct StoryCopyConfig;

/// Has the server fight a cleared story instance of this city again and again, and shows what the runs bring.
class HangUpLayer : public BaseDialog {
public:
    static void show(int instanceId);
    /// Resumes the hang-up that the server reported at login, if there is one. One of another map is stopped.
    static void checkIsHaveLastHangUp(Scene& scene);

    explicit HangUpLayer(const StoryCopyConfig& copy);

    /// Asks first while the hang-up is under way.
    void close() override;

private:
    void followReplies();
    void hangUpResult(HangUpStart result);
    void hangUpNtf(const Packet_S2C_HangUpNtf& notice);
    void hangUpAccResult(const Packet_S2C_HangUpAccResult& reply);
    void hangUpDataNtf(const std::vector<HangUpRewardRound>& runs);

    // Building it
    void addOrderForm();
    void addHarvest();
    void addHelp();

    // Choosing the instance and the number of runs
    void chooseInstance();
    void select(const StoryCopyConfig& copy);
    void initData();
    void setTimes(int runs);
    void setMaxTimes();
    void changeTimes();
    int typedTimes() const;
    int affordableRuns() const;

    // Running
    void hangUp();
    void resume(const HangUpLoginState& state);
    void refreshDate();
    void killAllCDTimes();
    void setRunning(bool running);
    void backToIdle();
    void stop();
    void refuseForStamina();
    void setTotalTime(int seconds);
    void setHarvest(std::int64_t money, std::int64_t exp);

    const StoryCopyConfig* hangUpInstance = nullptr;
    bool isHangUping = false;
    /// The seconds and the runs still to come.
    int totalTime = 0, totalTimes = 0;
    std::int64_t harvestMoney = 0, harvestExp = 0;
    HangUpTicker ticker;

    Handle<Label> status, name, stamina, staminaWarning, expectedTime, expLabel, moneyLabel;
    HangUpCount order;
    Handle<Button> chooseButton, startButton, accelerateButton;
    Handle<HangUpRunList> runList;
};

}  // namespace ink
