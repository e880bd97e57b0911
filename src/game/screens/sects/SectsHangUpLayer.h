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

    /// On the sect given, at the difficulty that the hang-up works with.
    explicit SectsHangUpLayer(int sectId);

    bool isRunning() const { return isHangUping; }
    const Label& keyCostLabel() const { return *keyCost; }
    const Button& startOrStopButton() const { return *startButton; }

private:
    /// Its start, exit and max buttons have pictures of their own.
    static const HangUpButtonArt BUTTONS;

    /// Makes that difficulty the one the hang-up works with, and opens the screen.
    static SectsHangUpLayer& open(int sectId, int difficulty);

    void followReplies();
    void hangUpResult(SceneHangUpStart result, bool keepsList);
    void hangUpAccResult(SceneResult result, bool waitedFor);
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
    /// The chooser's pick: it becomes the difficulty the hang-up works with.
    void selectHard(int difficulty);
    void showHard();
    void initData() override;
    /// The count, with its keys and its time; `recolours` the keys by whether the count is above 0, or leaves their
    /// colour as it was, as a count typed in does.
    void setTimes(int sweeps, bool recolours = true);
    /// The sweeps of a hang-up under way, with their keys in the colour of keys enough, whatever the bag holds now.
    void showOrdered(int sweeps);
    void setMaxTimes();
    int affordableSweeps() const;

    // Running
    void hangUp() override;
    void killAllCDTimes();
    void sendStop() override;
    void refuseForKeys();

    int money = 0, itemCount = 0;

    Handle<Label> sectName, hardName, keyCost, moneyLabel, itemLabel;
    /// Which of the two choosers is open.
    int openChooserKind = 0;
};

}  // namespace ink
