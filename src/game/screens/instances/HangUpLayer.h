#pragma once

#include "game/screens/instances/HangUpForm.h"

namespace ink {

enum class HangUpAcceleration : std::int8_t;
enum class HangUpStart : std::int8_t;
struct HangUpLoginState;
struct HangUpRewardRound;
struct StoryCopyConfig;

/// Has the server fight a cleared story instance of this city again and again, and shows what the runs bring.
class HangUpLayer : public HangUpForm {
public:
    static void show(int instanceId);
    /// Resumes the hang-up that the server reported at login, if there is one. One of another map is stopped.
    static void checkIsHaveLastHangUp(Scene& scene);

    explicit HangUpLayer(const StoryCopyConfig& copy);

private:
    void followReplies();
    void hangUpResult(HangUpStart result);
    void hangUpNtf();
    void hangUpAccResult(HangUpAcceleration result, bool waitedFor);
    void hangUpDataNtf(const std::vector<HangUpRewardRound>& runs);

    // Building it
    void addOrderForm();
    void addHarvest();
    void addHelp();

    // Choosing the instance and the number of runs
    void chooseInstance();
    void select(const StoryCopyConfig& copy);
    void initData() override;
    void setTimes(int runs);
    void setMaxTimes();
    void changeTimes();
    int typedTimes() const;
    int affordableRuns() const;

    // Running
    void hangUp() override;
    void resume(const HangUpLoginState& state);
    void killAllCDTimes();
    void sendStop() override;
    void refuseForStamina();
    void setHarvest(std::int64_t money, std::int64_t exp);

    const StoryCopyConfig* hangUpInstance = nullptr;
    /// The runs still to come.
    int totalTimes = 0;
    /// An acceleration was asked for during the hang-up now running. The answer to one asked again after a time-out,
    /// or to one of a hang-up that has been stopped since, finds it gone and leaves the screen as it is.
    bool awaitsAcceleration = false;

    Handle<Label> name, stamina, staminaWarning, expLabel, moneyLabel;
};

}  // namespace ink
