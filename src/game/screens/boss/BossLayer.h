#pragma once

#include "game/state/BossStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class BossBlessPanel;
class BossFirstKill;
class BossList;
class DynamicSprite;
class PictureButton;

/// The boss ladder, in a scene of its own: the bosses in their order with locks and kill marks, the chosen one's
/// picture, today's attempts and cooldown, the challenge and the paid re-fight, its first kill and its blessing.
class BossLayer : public ModalScreen {
public:
    /// The busy indicator's wait for the ladder, from most of the screens that lead to it.
    static constexpr double ENTRY_PATIENCE = 3;

    /// The one way in from other screens: asks for the ladder behind the busy indicator, and its reply opens it.
    static void enter(double patience = ENTRY_PATIENCE);
    /// A new scene with the ladder, in place of the running one.
    static void create();

    BossLayer();

    /// Back to the map, as the back button does.
    void close() override;

    int selected() const { return selectedBoss; }
    BossList& list() const { return *bosses; }
    Button& challengeButton() const { return *challenge; }
    Button& refightButton() const { return *refight; }
    Button& clearButton() const { return *clearCooldown; }
    BossBlessPanel& blessPanel() const { return *blessing; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class TipType { BuyAttempt = 1, ClearCooldown = 2, Refight = 3 };

    void selectBoss(int bossId);
    void showSelection();
    void refreshBossMsg();
    void showAttempts();
    void showCooldown();
    void challengeCallBack();
    void showTipLayer(TipType type);
    void fightOver();
    void updateBlessInfo(int bossId);
    void showFirstBlood(int bossId);

    int selectedBoss = 1;
    Handle<BossList> bosses;
    Handle<DynamicSprite> picture;
    Handle<Label> bossName, lockedHint, attempts, cooldownTitle, cooldownTime;
    Handle<Button> challenge, refight, clearCooldown;
    Handle<BossFirstKill> firstKillArea;
    Handle<BossBlessPanel> blessing;
    Timer cooldownTick;
};

}  // namespace ink
