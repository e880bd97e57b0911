#pragma once

#include "game/screens/instances/HangUpForm.h"

namespace ink {

enum class SceneHangUpStart : std::int8_t;
enum class SceneResult : std::int8_t;
struct SceneHangupReward;

/// Has the server sweep a passed sect again and again for keys, and shows what the sweeps bring.
class SectsHangUpLayer : public HangUpForm {
public:
    static void show(int sectId, int difficulty);
    /// Opens running for the hang-up that went on while the player was away, once.
    static void offineLineHangup();

    SectsHangUpLayer(int sectId, int difficulty);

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
    void initData() override;
    void setTimes(int sweeps);
    void setMaxTimes();
    int affordableSweeps() const;

    // Running
    void hangUp() override;
    void killAllCDTimes();
    void sendStop() override;
    void refuseForKeys();

    int money = 0, itemCount = 0;
    /// The difficulty that the screen sweeps, which its key counts follow: the one it opens with, until another is
    /// chosen.
    int currentHard;

    Handle<Label> sectName, hardName, keyCost, moneyLabel, itemLabel;
    /// Which of the two choosers is open.
    int openChooserKind = 0;
};

}  // namespace ink
