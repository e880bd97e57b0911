#pragma once

#include "game/protocol/protocol_base.h"
#include "game/toolkit/Window.h"

namespace ink {

class SectList;

/// The door to the sect runs, a scene of its own: the sects with their lock state, the difficulty, the sect's
/// picture, level, rewards and first passer, the player's purse and keys, and the ways into a floor, to the hang-up,
/// to a reset and back to the map.
class SectsPassLayer : public ModalScreen {
public:
    static constexpr double SECT_ROW_PITCH = 40;

    /// Opens on the highest open sect, with the difficulty last chosen.
    static void show();

    SectsPassLayer();

    /// Back to the role's map.
    void close() override;
    void onExit() override;

    Button& enterButton() const { return *enterItem; }
    Button& resetButton() const { return *resetItem; }
    Button& hangUpButton() const { return *hangUpItem; }
    Button& difficultyButton() const { return *difficultyItem; }
    SectList& sectList() const { return *list; }

private:
    void buildPurse();
    void buildDetails();
    void buildButtons();

    void selectSect(int sectId);
    void chooseDifficulty();
    void setDifficulty(int difficulty);
    void showRewards();
    void updateHangUpButton();
    void SectsQueryFirstpass();
    void updatePurse();

    void enter();
    void showTipLayerEnter();
    void sendEntry();
    void showTipLayerReset();

    Handle<Label> playerMoneyLabel, playerGoldLabel, todayTimesLabel, requirement, difficultyLabel;
    Handle<SectList> list;
    Handle<DynamicSprite> picture;
    Handle<Node> rewardGrid, firstPassName, difficultyChoices;
    Handle<Button> enterItem, resetItem, hangUpItem, reportItem, difficultyItem;
    ReportID firstPassReport{};
    /// The sect whose details are shown; 0 before the first.
    int shownSect = 0;
};

}  // namespace ink
